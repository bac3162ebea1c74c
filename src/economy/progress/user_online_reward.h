#pragma once

#include "content/catalogues/online_reward_asset.h"
#include "economy/common/cloud_record.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

// One step of today's ladder.
struct OnlineReward {
  std::shared_ptr<OnlineRewardDetail> Detail() const { return OnlineRewardAsset::Ins()->Find(id); }
  const std::shared_ptr<RewardDetail>& Reward() const { return reward; }
  bool Claimed() const { return claimed; }
  std::string ToString() const { return fmt::format("{} Minutes", Detail()->minutes); }

  int id = 0;
  int rewardId = 0;
  bool claimed = false;
  std::shared_ptr<RewardDetail> reward;

  FIELDS(OnlineReward, (), id, rewardId, claimed)
};

// The daily ladder of rewards for time spent in the game, paused time included. It notifies without a scope.
class UserOnlineReward : public CloudRecord {
 public:
  static constexpr int kOnlineRewardTime = 99999999;

  static UserOnlineReward& Ins() { return LocalData::Get<UserOnlineReward>(); }

  // By their minutes.
  SharedList<OnlineReward> Rewards() const;
  // The first that is not claimed, or null.
  std::shared_ptr<OnlineReward> CurrentReward() const;
  // Whether its time has come, counting what has not been folded in yet.
  bool CanClaimReward() const;
  // Claims it if its time has come. Time beyond that is not carried over.
  void ClaimReward();

  // Seconds since the last claim, as of the last UpdateOnlineDuration.
  float OnlineDuration() const { return onlineDuration; }
  void UpdateOnlineDuration();
  void SyncOnlineDuration() const;
  void Logout();

  // True from each new ladder until DisableFirstTime.
  bool FirstTimeReceive() const { return firstTimeReceive; }
  void DisableFirstTime();
  // Until the next ladder.
  double LastSeconds() const { return refreshTime.DiffSeconds(); }

  void UpdateLogin();
  Task<> UpdateNewDayLogin();

  void OnLoad() override;
  // A paused game may be ended without a quit, so the time played goes out now as it does at a quit.
  void OnPause() override;
  void OnQuit() override { Logout(); }
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument&) override { QueueLadder(); }

  Event<> onRefreshed;
  Event<OnlineReward&> onRewardClaimed;

 private:
  void Fold();
  void UpdateNewDay();
  void ResolveSteps();
  void QueueLadder() const;
  void OnRefreshed() const { QueueLadder(); }
  void OnRewardClaimed() const { QueueLadder(); }

  bool firstTimeReceive = true;
  float onlineDuration = 0;
  int layerId = kNoId;
  SynchronizableTime refreshTime{kOnlineRewardTime};
  OrderedMap<int, std::shared_ptr<OnlineReward>> onlineRewards;
  DateTime onlineTime;  // UTC; what has passed since is not in `onlineDuration` yet.

  FIELDS(UserOnlineReward, (CloudRecord), firstTimeReceive, onlineDuration, layerId, refreshTime, onlineRewards)
};

}  // namespace korvel
