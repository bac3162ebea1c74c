#pragma once

#include "content/progress/stat_progress_asset.h"
#include "content/rewards/consumed_rewards.h"

namespace korvel {

// Which milestones of one track can be claimed and which have been, on its normal and its premium side.
class StatProgressGroup {
 public:
  StatProgressGroup() = default;
  explicit StatProgressGroup(const StatProgressGroupDetail& track) : id(track.id) {}

  int Id() const { return id; }
  std::shared_ptr<StatProgressGroupDetail> Detail() const { return StatProgressAsset::Ins()->FindGroup(id); }
  bool PaidPremium() const { return premiumUnlocked; }

  // Ids of milestones. On a looping track an id can be there more than once.
  const std::vector<int>& CanClaims() const { return normalSide.canClaims; }
  const std::vector<int>& Claimeds() const { return normalSide.claimeds; }
  const std::vector<int>& PremiumCanClaims() const { return premiumSide.canClaims; }
  const std::vector<int>& PremiumClaimeds() const { return premiumSide.claimeds; }
  bool CanClaimReward(const ProgressDetail& milestone, bool premium) const;

  // These change the track alone; UserProgress also saves and announces it. Each says whether anything changed.
  bool UpdateRewardCanClaim(const ProgressDetail& milestone);
  bool UpdateRewardCanClaim(const ProgressDetail& milestone, bool premium);
  bool UnlockPremium();
  // Gives what was granted, or null.
  const ConsumedRewards* ClaimReward(const ProgressDetail& milestone, bool premium);
  void Reset();

 private:
  friend class UserProgress;

  struct Side {
    std::vector<int> canClaims;
    std::vector<int> claimeds;
    std::vector<int> lastStatProgressClaims;  // Where the loop steps begin that have been counted.

    FIELDS(Side, (), canClaims, claimeds, lastStatProgressClaims)
  };

  bool UnlockLoopStep(Side& side, int milestoneId);

  int id = 0;
  bool premiumUnlocked = false;
  Side normalSide;
  Side premiumSide;

  FIELDS(StatProgressGroup, (), id, premiumUnlocked, normalSide, premiumSide)
};

}  // namespace korvel
