/*
 * Registers the feature components under their class names, and a few actions under names of their
 * own. `RegisterFeaturesClasses` is the single way in: the group functions here are local to the
 * file, while battle, leaderboard, tutorial and cheat classes come from functions declared
 * elsewhere. The strings are independent of the C++ types, so renaming a class does not change the
 * name it is registered under.
 */
#include "features/classes.h"

#include "features/battle_pass/ui_battle_pass_button.h"
#include "features/battle_pass/ui_battle_pass_headers.h"
#include "features/battle_pass/ui_battle_pass_list.h"
#include "features/cheats/classes.h"
#include "features/gatcha/ui_gatcha_button.h"
#include "features/gatcha/ui_lucky_boxes.h"
#include "features/gatcha/ui_spin.h"
#include "features/leaderboard/classes.h"
#include "features/online_reward/ui_online_reward.h"
#include "features/online_reward/ui_online_reward_button.h"
#include "features/quests/ui_achievement.h"
#include "features/quests/ui_quest_group.h"
#include "features/rewards/reward_reveals.h"
#include "features/rewards/ui_claim_badge.h"
#include "features/tracks/ui_hidden_reward_progressor.h"
#include "features/tracks/ui_user_progressor.h"
#include "features/tracks/ui_user_progressor_list.h"
#include "features/tracks/ui_user_progressor_scroller.h"
#include "features/tutorial/classes.h"
#include "game/battle/classes.h"

namespace korvel {
namespace {

void RegisterBattlePassClasses() {
  RegisterClass<BattlePassViewHolder>("BattlePassViewHolder");
  RegisterClass<UIBattlePassButton>("UIBattlePassButton");
  // Adds no members to its base, yet needs an entry of its own, because the list instantiates its
  // template as this very type.
  RegisterClass<UIBattlePassLevel>("UIBattlePassLevel");
  RegisterClass<UIBattlePassList>("UIBattlePassList");
  RegisterClass<UIBattlePassOffer>("UIBattlePassOffer");
  RegisterClass<UIBattlePassProgress>("UIBattlePassProgress");
  RegisterClass<UIBattlePassSeason>("UIBattlePassSeason");
}

void RegisterGatchaClasses() {
  // Besides the class, this makes `Open` available by name. It is `Open` and not `HandleClick`, so
  // a call from elsewhere also copes with the button being hidden.
  RegisterClass<UIGatchaButton>("UIGatchaButton").Operation("Open", &UIGatchaButton::Open);
  RegisterClass<UILuckyBox>("UILuckyBox");
  RegisterClass<UILuckyBoxesController>("UILuckyBoxesController");
  RegisterClass<UISpin>("UISpin");
  RegisterClass<UISpinItem>("UISpinItem");
  RegisterClass<UISpinPointProgress>("UISpinPointProgress");
  RegisterClass<UISpinPointReward>("UISpinPointReward");
}

// A plain function for `RegisterFunction` to point to. It fetches the record when it is called,
// not when it is registered.
void ClaimOnlineReward() { UserOnlineReward::Ins().ClaimReward(); }

void RegisterOnlineRewardClasses() {
  RegisterClass<UIOnlineReward>("UIOnlineReward");
  RegisterClass<UIOnlineRewardButton>("UIOnlineRewardButton");
  RegisterClass<UIOnlineRewardController>("UIOnlineRewardController");
  // The name reads like a method of the record, but it leads to the free function above. It
  // belongs to no component, so it is registered apart from the classes.
  RegisterFunction("UserOnlineReward.ClaimReward", &ClaimOnlineReward);
}

void RegisterQuestClasses() {
  // As with the gatcha button, the method is registered under a name along with its class.
  RegisterClass<UIAchievement>("UIAchievement").Operation("Claim", &UIAchievement::Claim);
  RegisterClass<UIAchievementGroup>("UIAchievementGroup");
  RegisterClass<UIQuest>("UIQuest");
  RegisterClass<UIQuestGroup>("UIQuestGroup");
  RegisterClass<UIQuestPointProgress>("UIQuestPointProgress");
}

void RegisterRewardClasses() {
  RegisterClass<ChestOpenedListener>("ChestOpenedListener");
  RegisterClass<UIChestOpenedPopup>("UIChestOpenedPopup");
  RegisterClass<UIClaimBadge>("UIClaimBadge");
  RegisterClass<UIRewardReveal>("UIRewardReveal");
}

void RegisterTrackClasses() {
  RegisterClass<ProgressDetailViewHolder>("ProgressDetailViewHolder");
  RegisterClass<UIHiddenRewardProgressor>("UIHiddenRewardProgressor");
  RegisterClass<UIStatProgress>("UIStatProgress");
  RegisterClass<UIUserProgressor>("UIUserProgressor");
  RegisterClass<UIUserProgressorList>("UIUserProgressorList");
  RegisterClass<UIUserProgressorScroller>("UIUserProgressorScroller");
}

}  // namespace

void RegisterFeaturesClasses() {
  // The battle classes live in another namespace, hence the qualified call.
  brontel::RegisterBattleClasses();
  RegisterBattlePassClasses();
  RegisterGatchaClasses();
  RegisterLeaderboardListClasses();
  RegisterTutorialClasses();
  RegisterCheatClasses();
  RegisterOnlineRewardClasses();
  RegisterQuestClasses();
  RegisterRewardClasses();
  RegisterTrackClasses();
}

}  // namespace korvel
