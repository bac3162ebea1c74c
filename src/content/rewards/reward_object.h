#pragma once

#include "content/rewards/reward_kinds.h"

namespace korvel {

// A reward of any kind, as the screens show it. Only the member that `type` names is set.
struct RewardObject {
  RewardObject() = default;
  explicit RewardObject(std::shared_ptr<ChestReward> reward) : type(RewardType::Chest), chest(std::move(reward)) {}
  explicit RewardObject(std::shared_ptr<CurrencyReward> reward)
      : type(RewardType::Currency), currency(std::move(reward)) {}
  explicit RewardObject(std::shared_ptr<ItemReward> reward) : type(RewardType::Item), item(std::move(reward)) {}
  explicit RewardObject(std::shared_ptr<StatReward> reward) : type(RewardType::Stat), stat(std::move(reward)) {}

  std::shared_ptr<BaseReward> OriginReward() const;
  Sprite Icon() const;
  engine::Template Template() const;
  std::string DisplayName() const;
  std::string AmountString() const;
  // Drawn anew at every call.
  int Amount() const;

  RewardType type = RewardType::None;
  std::shared_ptr<ChestReward> chest;
  std::shared_ptr<CurrencyReward> currency;
  std::shared_ptr<ItemReward> item;
  std::shared_ptr<StatReward> stat;
};

}  // namespace korvel
