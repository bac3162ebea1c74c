/*
 * Answers for whichever reward `type` selects, mostly by forwarding to it through OriginReward(),
 * with an empty or zero result when there is none.
 */
#include "content/rewards/reward_object.h"

namespace korvel {

std::shared_ptr<BaseReward> RewardObject::OriginReward() const {
  switch (type) {
    case RewardType::Currency:
      return currency;
    case RewardType::Item:
      return item;
    case RewardType::Chest:
      return chest;
    case RewardType::Stat:
      return stat;
    default:
      return nullptr;
  }
}

Sprite RewardObject::Icon() const {
  const auto reward = OriginReward();
  return reward ? reward->Icon() : Sprite();
}

// Template() is not part of BaseReward, so this reads `item` directly; it must be set when `type`
// is Item.
engine::Template RewardObject::Template() const { return type == RewardType::Item ? item->Template() : nullptr; }

std::string RewardObject::DisplayName() const {
  const auto reward = OriginReward();
  return reward ? reward->DisplayName() : "";
}

std::string RewardObject::AmountString() const {
  // A stat's change is in `value`, as its `amount` is unused.
  if (type == RewardType::Stat) return std::to_string(stat->value);
  const auto reward = OriginReward();
  return reward ? reward->AmountString() : "";
}

int RewardObject::Amount() const {
  if (type == RewardType::Stat) return stat->value;
  const auto reward = OriginReward();
  // Ignores `useRange`: a reward shown as one number can still draw from a range.
  return reward ? reward->amount.RandomInt() : 0;
}

}  // namespace korvel
