/*
 * Finds the achievements that wait to be claimed and carries a claim through: it records the id,
 * grants the reward, tells the listeners and removes the achievement if its definition asks for
 * that. The recorded ids later keep CanCreateData from letting a claimed one be made again.
 */
#include "economy/quests/user_achievement.h"

#include "core/collections/list_ext.h"
#include "economy/common/scopes.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

bool IsWaiting(const std::shared_ptr<Achievement>& achievement) {
  return achievement && achievement->CanClaim() && !achievement->Claimed();
}

}  // namespace

bool UserAchievement::HaveAchievementReward(int groupId) { return ListExt::HaveAny(FindByGroup(groupId), IsWaiting); }

// The grant is saved at once, and so is the claim: the cloud does not remember it.
void UserAchievement::Claim(std::shared_ptr<Achievement> achievement) {
  if (!IsWaiting(achievement)) return;
  // Id and flag are set before the grant and the events, so a listener that claims the same
  // achievement again is turned away by IsWaiting.
  claimedIds.push_back(achievement->DetailId());
  achievement->SetClaimed(true);
  const ConsumedRewards granted = *RewardConsumer::ConsumeReward(*achievement->Detail()->reward, 1);
  onAchievementClaimed(*achievement, granted);
  if (achievement->Detail()->removeOnClaimed) {
    // The parameter is a shared pointer held by value, so the achievement outlives its removal and
    // can still be announced below.
    Remove(achievement);
    onAchievementRemoved(*achievement);
  }
  achievement->Notify();
  SaveAndNotify({IdScope(achievement->GroupId())});
}

bool UserAchievement::CanCreateData(const AchievementDetail& detail, const AchievementGroup&) const {
  return !ListExt::Contains(claimedIds, detail.id);
}

std::shared_ptr<Achievement> UserAchievement::CreateNew(const AchievementDetail& detail) {
  return std::make_shared<Achievement>(detail);
}

std::shared_ptr<AchievementGroup> UserAchievement::CreateNewGroup(const AchievementGroupDetail& groupDetail) {
  return std::make_shared<AchievementGroup>(groupDetail);
}

}  // namespace korvel
