/*
 * Lights a badge by asking the player's records, one kind at a time, whether something can be
 * claimed. Watch repeats the look while the component is enabled, and Waits sends each kind to its
 * own test. The tests keep no state, so each look reads the records afresh.
 */
#include "features/rewards/ui_claim_badge.h"

#include "content/definitions/feature_config.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/progress/user_progress.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

constexpr float kSecondsBetweenLooks = 0.25f;

// Only a locked feature whose config carries this name gives false; a name that matches no feature
// counts as unlocked.
bool IsUnlocked(std::string_view featureName) {
  return std::ranges::none_of(UserData::Ins().Features(), [featureName](const Feature& feature) {
    return feature.Locked() && feature.Config() && feature.Config()->name == featureName;
  });
}

bool QuestWaits() {
  UserQuest& quests = UserQuest::Ins();
  return std::ranges::any_of(QuestAsset::Ins()->Groups(), [&quests](const auto& group) {
    // Groups that the player has no record of are passed over before their rewards are asked
    // about.
    return quests.FindGroup(group->id) && (quests.HaveReward(group->id) || quests.HavePointReward(group->id));
  });
}

bool AchievementWaits() {
  return std::ranges::any_of(AchievementAsset::Ins()->Groups(),
                             [](const auto& group) { return UserAchievement::Ins().HaveAchievementReward(group->id); });
}

bool PassRewardWaits() {
  return IsUnlocked("Arena") && (UserArena::Ins().HaveRewardCanClaim() || UserArena::Ins().CanClaimFinalReward());
}

bool FreeSpinWaits() {
  const auto spin = UserGatcha::Ins().Spin();
  return IsUnlocked("Gatcha") && spin && spin->FreeSpin();
}

// A looping track pays by itself.
bool MilestoneWaits() {
  return std::ranges::any_of(StatProgressAsset::Ins()->groups, [](const auto& detail) {
    const auto track = UserProgress::Ins().FindGroup(detail->id);
    // One claim on either side is enough: no free claims and one premium claim still light the
    // badge.
    return !detail->loopProgress && !(track->CanClaims().empty() && track->PremiumCanClaims().empty());
  });
}

bool Waits(ClaimKind kind) {
  switch (kind) {
    case ClaimKind::Quests:
      return QuestWaits();
    case ClaimKind::Achievements:
      return AchievementWaits();
    case ClaimKind::BattlePass:
      return PassRewardWaits();
    case ClaimKind::OnlineReward:
      return UserOnlineReward::Ins().CanClaimReward();
    case ClaimKind::FreeSpin:
      return FreeSpinWaits();
    case ClaimKind::Tracks:
      return MilestoneWaits();
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

}  // namespace

Routine UIClaimBadge::Watch() {
  while (IsEnabled()) {
    // Stops at the first kind that waits; with no kinds the badge stays hidden.
    badge->SetActive(std::ranges::any_of(kinds, Waits));
    co_await RealSeconds(kSecondsBetweenLooks);
  }
}

}  // namespace korvel
