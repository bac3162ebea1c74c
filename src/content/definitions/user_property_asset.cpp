/*
 * Seeds an empty property schema with one stat and three attributes, and answers stat lookups by
 * id through a map that fills itself on demand.
 */
#include "content/definitions/user_property_asset.h"

namespace korvel {

bool UserPropertyDefinition::Init() {
  if (!stats.empty()) return false;
  StatDefinition& vip = *stats.emplace_back(std::make_shared<StatDefinition>(kVip));
  vip.displayName = kVip;
  vip.safe = true;
  vip.deletable = false;

  const auto addText = [this](const std::string& attributeName) -> AttributeDefinition& {
    // The reference is to the definition the shared pointer owns, not to a slot of the list, so it
    // stays valid when later calls make the list grow.
    auto& attribute =
        *attributes.emplace_back(std::make_shared<AttributeDefinition>(attributeName, AttributeType::String));
    attribute.displayName = attributeName;
    attribute.deletable = false;
    return attribute;
  };
  addText(kUserId).sync = false;
  addText(kName);
  addText(kLanguage).initValue = "English";
  DoDeserialize();
  return true;
}

std::shared_ptr<StatDefinition> UserPropertyAsset::FindStat(int statId) const {
  // One search both finds an old answer and makes room for a new one; the null put there first is
  // replaced by the lookup's result.
  const auto [entry, isNew] = statsById.try_emplace(statId);
  if (isNew) entry->second = properties->FindStat(statId);
  return entry->second;
}

}  // namespace korvel
