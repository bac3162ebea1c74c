/*
 * Builds chest key entries, filters a grant's entries by type, and joins the text that each entry
 * gives for itself.
 */
#include "content/rewards/consumed_rewards.h"

#include "content/catalogues/chest_asset.h"
#include "content/definitions/user_property_asset.h"
#include "core/collections/list_ext.h"

namespace korvel {

// `chest` must not be null, since its `displayName` is read here. The base is initialised before
// the member, so the parameter is moved from only after that read.
ChestKeyConsumedReward::ChestKeyConsumedReward(Sprite icon, std::shared_ptr<ChestDetail> chest, int amount)
    : ConsumedReward(RewardType::Chest, chest->displayName, std::move(icon), amount), chest(std::move(chest)) {}

std::string ChestKeyConsumedReward::ToString() const { return fmt::format("Chest Key: {}\t{}", chest->name, Amount()); }

std::string StatConsumedReward::ToString() const {
  // A stat that is not found is shown by its id.
  const auto stat = UserPropertyAsset::Ins()->FindStat(statId);
  return fmt::format("User Stat: {} - {}", stat ? stat->name : std::to_string(statId), value);
}

SharedList<ConsumedReward> ConsumedRewards::FindAll(RewardType type) const {
  return ListExt::FindAll(list, [type](const auto& entry) { return entry->Type() == type; });
}

std::string ConsumedRewards::ToString() const {
  std::string text;
  for (const auto& entry : list) text += entry->ToString() + '\n';
  return text;
}

}  // namespace korvel
