#pragma once

#include "content/layers/layered.h"
#include "content/rewards/reward_detail.h"
#include "core/singleton_asset.h"

namespace korvel {

// A step of the ladder of rewards for time spent in the game.
struct OnlineRewardDetail : BaseData {
  using BaseData::BaseData;

  std::int64_t Seconds() const { return std::int64_t{minutes} * 60; }
  std::string ToString() const override { return fmt::format("{} minutes", minutes); }

  int minutes = 0;  // Since the step before was claimed.
  int serverId = 0;
  SharedList<RewardDetail> rewards;  // One is drawn each day.

  FIELDS(OnlineRewardDetail, (BaseData), minutes, serverId, rewards)
};

class OnlineRewardAsset : public SingletonAsset<OnlineRewardAsset>, public Layered {
 public:
  std::shared_ptr<OnlineRewardDetail> Find(int stepId) const { return FirstWithId(onlineRewards, stepId); }
  std::shared_ptr<RewardDetail> FindReward(int stepId, int rewardId) const;
  // A layer's bundles have ids of their own, so ask the layer that the bundle was drawn from.
  static std::shared_ptr<RewardDetail> FindReward(const std::shared_ptr<LayerDetail>& layer, int stepId, int rewardId);

  SharedList<OnlineRewardDetail> onlineRewards;

  FIELDS(OnlineRewardAsset, (Layered), onlineRewards)
};

}  // namespace korvel
