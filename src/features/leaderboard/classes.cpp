/*
 * Registers the leaderboard components under their names, together with the methods that can be
 * called by name. The names are plain strings beside the C++ ones, so renaming a class or method
 * in code leaves its registered name as it was.
 */
#include "features/leaderboard/classes.h"

#include "features/leaderboard/rank_up_anim_controller.h"
#include "features/leaderboard/ui_center_leaderboard.h"
#include "features/leaderboard/ui_my_leaderboard_record.h"
#include "features/leaderboard/ui_range_leaderboard_list.h"
#include "features/leaderboard/ui_top_leaderboard_list.h"

namespace korvel {

void RegisterLeaderboardListClasses() {
  // PlayRankUpAnimation starts a climb only when manualPlay is set, for otherwise the climb starts
  // by itself once prepared. The three Notify operations play their effects, and NotifyOnEnded
  // also raises OnEnded.
  RegisterClass<RankUpAnimController>("RankUpAnimController")
      .Operation("PlayRankUpAnimation", &RankUpAnimController::PlayRankUpAnimation)
      .Operation("NotifyOnEnded", &RankUpAnimController::NotifyOnEnded)
      .Operation("NotifyOnScaleIn", &RankUpAnimController::NotifyOnScaleIn)
      .Operation("NotifyOnScaleOut", &RankUpAnimController::NotifyOnScaleOut);
  RegisterClass<UICenterLeaderboard>("UICenterLeaderboard").Operation("Reload", &UICenterLeaderboard::Reload);
  RegisterClass<UILeaderboardRankUpList>("UILeaderboardRankUpList");
  RegisterClass<UILeaderboardRecord>("UILeaderboardRecord");
  RegisterClass<UIMyLeaderboardRecord>("UIMyLeaderboardRecord")
      .Operation("ReloadScore", &UIMyLeaderboardRecord::ReloadScore);
  RegisterClass<UIRangeLeaderboardList>("UIRangeLeaderboardList")
      .Operation("ReloadScores", &UIRangeLeaderboardList::ReloadScores);
  RegisterClass<UITopLeaderboardList>("UITopLeaderboardList");
}

}  // namespace korvel
