/*
 * Gives the paged list its loads for the current or the last period. The form is read anew at each
 * call, so the first page, the further ones and the test for the end follow a change together.
 */
#include "features/leaderboard/ui_top_leaderboard_list.h"

#include "online/leaderboard/leaderboard.h"

namespace korvel {

void UITopLeaderboardList::SetTimeSpan(LeaderboardTimespan value) {
  timeSpan = value;
  // An inactive list just keeps the value; nothing is loaded from here.
  if (GetNode().IsActiveInScene()) ReloadScores();
}

void UITopLeaderboardList::SetTimeForm(LeaderboardTimeForm value) {
  timeForm = value;
  if (GetNode().IsActiveInScene()) ReloadScores();
}

Task<ScoreListPtr> UITopLeaderboardList::LoadFirstPage() {
  return timeForm == LeaderboardTimeForm::Current ? Leaderboard::LoadTopScores(leaderboardId, timeSpan)
                                                  : Leaderboard::LoadLastTopScores(leaderboardId, timeSpan);
}

Task<ScoreListPtr> UITopLeaderboardList::LoadMoreScores() {
  return timeForm == LeaderboardTimeForm::Current ? Leaderboard::LoadMoreScores(leaderboardId, timeSpan)
                                                  : Leaderboard::LoadMoreLastScores(leaderboardId, timeSpan);
}

bool UITopLeaderboardList::HasAllScores() const { return Leaderboard::HasAllScores(leaderboardId, timeSpan, timeForm); }

}  // namespace korvel
