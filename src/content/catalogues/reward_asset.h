/*
 * Holds the rewards for invited friends, each pairing the number of friends needed with a bundle
 * that starts as EmptyReward() and not as null.
 */
#pragma once

#include "content/rewards/reward_detail.h"
#include "core/singleton_asset.h"

namespace korvel {

struct InviteReward : Cloneable {
  int require = 0;  // Friends invited.
  std::shared_ptr<RewardDetail> rewardDetail = EmptyReward();

  FIELDS(InviteReward, (Cloneable), require, rewardDetail)
};

class RewardAsset : public SingletonAsset<RewardAsset> {
 public:
  bool testInviteReward = false;
  SharedList<InviteReward> inviteRewards;

  FIELDS(RewardAsset, (), testInviteReward, inviteRewards)
};

}  // namespace korvel
