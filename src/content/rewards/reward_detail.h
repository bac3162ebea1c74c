#pragma once

#include "content/rewards/reward_object.h"

namespace korvel {

// A bundle of rewards.
class RewardDetail : public BaseData {
 public:
  using BaseData::BaseData;
  // Sorts the rewards into the typed lists, sharing them.
  explicit RewardDetail(const SharedList<BaseReward>& list);
  // For showing only: the typed lists stay empty.
  explicit RewardDetail(SharedList<RewardObject> list) : rewards(std::move(list)) {}

  // Chests, currencies, items and stats, as they were at the first call.
  const SharedList<RewardObject>& Rewards() const;

  SharedList<ChestReward> chests;
  SharedList<CurrencyReward> currencies;
  SharedList<ItemReward> items;
  SharedList<StatReward> stats;

 private:
  mutable std::optional<SharedList<RewardObject>> rewards;

  FIELDS(RewardDetail, (BaseData), chests, currencies, items, stats)
};

// What a record holds until a bundle is authored for it.
inline std::shared_ptr<RewardDetail> EmptyReward(std::string name = "") {
  auto bundle = std::make_shared<RewardDetail>();
  bundle->name = std::move(name);
  return bundle;
}

// A bundle that is won when enough points have been collected.
struct PointReward {
  std::shared_ptr<PointReward> Clone() const {
    return std::make_shared<PointReward>(PointReward{point, CloneOf(*reward)});
  }

  int point = 10;
  std::shared_ptr<RewardDetail> reward = EmptyReward();

  FIELDS(PointReward, (), point, reward)
};

}  // namespace korvel
