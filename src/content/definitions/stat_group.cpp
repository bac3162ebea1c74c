#include "content/definitions/stat_group.h"

#include "content/definitions/user_property_asset.h"

namespace korvel {

StatGroup::StatGroup(const korvel::StatDefinition& stat) : statId(stat.id) {
  id = stat.id;
  name = stat.name;
}

std::shared_ptr<StatDefinition> StatGroup::StatDefinition() const { return UserPropertyAsset::Ins()->FindStat(statId); }

}  // namespace korvel
