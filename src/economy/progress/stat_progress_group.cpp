/*
 * Moves milestones of a progress track from reached to claimed, separately for the normal and the
 * premium side. UpdateRewardCanClaim puts an id into canClaims; ClaimReward takes it out, adds it
 * to claimeds and grants the bundle. On an ordinary track an id makes this trip once, while a
 * looping track counts steps of the stat instead and can offer the same id again.
 */
#include "economy/progress/stat_progress_group.h"

#include "core/collections/list_ext.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

// Dereferences without a check, so the bundle asked for must be set. One that grants nothing has
// an empty list, which UpdateRewardCanClaim turns away.
const RewardDetail& BundleOf(const ProgressDetail& milestone, bool premium) {
  return premium ? *milestone.premiumReward : *milestone.reward;
}

}  // namespace

bool StatProgressGroup::CanClaimReward(const ProgressDetail& milestone, bool premium) const {
  return ListExt::Contains(premium ? PremiumCanClaims() : CanClaims(), milestone.id);
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& milestone) {
  if (!Detail()->Find(milestone.id)) return false;
  // Both sides are worked out before they are combined; a direct || would skip the premium side
  // whenever the normal one changed.
  const bool normal = UpdateRewardCanClaim(milestone, false);
  const bool premium = premiumUnlocked && UpdateRewardCanClaim(milestone, true);
  return normal || premium;
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& milestone, bool premium) {
  if (BundleOf(milestone, premium).Rewards().empty()) return false;
  Side& side = premium ? premiumSide : normalSide;
  if (Detail()->loopProgress) return UnlockLoopStep(side, milestone.id);
  if (ListExt::Contains(side.canClaims, milestone.id) || ListExt::Contains(side.claimeds, milestone.id)) return false;
  side.canClaims.push_back(milestone.id);
  return true;
}

bool StatProgressGroup::UnlockLoopStep(Side& side, int milestoneId) {
  const auto track = Detail();
  if (track->stepValue == 0) return false;
  const int value = UserData::Stat(track->statId).AsInt();
  // With a step of 10, a value of 37 gives 30, and 39 gives 30 again and is refused as counted. A
  // value of -3 gives 0, which lies above it, so negative values are refused too.
  const int stepStart = value - value % track->stepValue;
  if (value < stepStart || ListExt::Contains(side.lastStatProgressClaims, stepStart)) return false;

  const bool restarts = track->loopProgressType == StatProgressLoopType::Restart;
  const bool passedAll =
      !ListExt::HaveAny(track->progresses, [value](const auto& other) { return other->requireValue > value; });
  if (restarts && passedAll) {
    // The surplus opens the next lap: at 53, if the milestone found requires 50, the stat becomes
    // 3. The counted steps are forgotten so that they can count again.
    UserData::SetCheckedStat(track->statId, value - track->FindByRequireValue(value)->requireValue);
    side.lastStatProgressClaims.clear();
  } else {
    side.lastStatProgressClaims.push_back(stepStart);
  }
  // On a later lap, what comes round again is the milestone that was claimed last.
  if (restarts && ListExt::Contains(side.claimeds, milestoneId)) milestoneId = side.claimeds.back();
  side.canClaims.push_back(milestoneId);
  return true;
}

// True only the first time. Milestones reached earlier join the premium side when
// UpdateRewardCanClaim is next called for them.
bool StatProgressGroup::UnlockPremium() { return !std::exchange(premiumUnlocked, true); }

const ConsumedRewards* StatProgressGroup::ClaimReward(const ProgressDetail& milestone, bool premium) {
  Side& side = premium ? premiumSide : normalSide;
  const bool claimedForGood = !Detail()->loopProgress && ListExt::Contains(side.claimeds, milestone.id);
  if (claimedForGood || !CanClaimReward(milestone, premium)) return nullptr;
  // Takes out one copy only: on a looping track {4, 4} becomes {4}, which leaves the other claim
  // open.
  RemoveFirst(side.canClaims, milestone.id);
  side.claimeds.push_back(milestone.id);
  return RewardConsumer::ConsumeReward(BundleOf(milestone, premium), 1);
}

// The loop steps that have been counted stay counted.
void StatProgressGroup::Reset() {
  premiumUnlocked = false;
  for (Side* side : {&normalSide, &premiumSide}) {
    side->canClaims.clear();
    side->claimeds.clear();
  }
}

}  // namespace korvel
