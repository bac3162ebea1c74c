#pragma once

#include <map>

#include "content/properties/base_object_definition.h"
#include "core/singleton_asset.h"

namespace korvel {

// The stats, attributes and timers that the player has.
struct UserPropertyDefinition : BaseObjectDefinition {
  using BaseObjectDefinition::BaseObjectDefinition;

  static constexpr char kVip[] = "Vip";
  static constexpr char kName[] = "Name";
  static constexpr char kUserId[] = "UserId";
  static constexpr char kLanguage[] = "Language";

  // Starts a new schema off with these four, under random ids. False, and no change, if it has stats.
  bool Init();

  FIELDS(UserPropertyDefinition, (BaseObjectDefinition))
};

class UserPropertyAsset : public SingletonAsset<UserPropertyAsset> {
 public:
  // Remembers its answers, a miss too.
  std::shared_ptr<StatDefinition> FindStat(int statId) const;
  std::shared_ptr<StatDefinition> FindStat(std::string_view name) const { return properties->FindStat(name); }

  std::shared_ptr<UserPropertyDefinition> properties = std::make_shared<UserPropertyDefinition>();

 private:
  mutable std::map<int, std::shared_ptr<StatDefinition>> statsById;

  FIELDS(UserPropertyAsset, (), properties)
};

}  // namespace korvel
