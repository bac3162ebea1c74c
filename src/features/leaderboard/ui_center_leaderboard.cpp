/*
 * Loads the rows around the user's own and replaces the list when they arrive, so rows already
 * shown stay up meanwhile.
 */
#include "features/leaderboard/ui_center_leaderboard.h"

#include "online/leaderboard/leaderboard.h"

namespace korvel {

Task<> UICenterLeaderboard::Reload() {
  OnScoresPreLoad();
  if (!hasRows) notices.Show(ListNotices::State::Loading);
  const auto load =
      timeForm == LeaderboardTimeForm::Current ? Leaderboard::LoadCenterScores : Leaderboard::LoadLastCenterScores;
  const ScoreListPtr rows = co_await load(leaderboardId, timeSpan, maxRow);
  OnScoresLoaded();
  SetList(*rows);
  hasRows = !rows->empty();
  notices.Show(hasRows ? ListNotices::State::Filled : ListNotices::State::Empty);
}

void UICenterLeaderboard::SetTimeSpan(LeaderboardTimespan value) {
  timeSpan = value;
  // While inactive it just keeps the value, and OnEnabled loads with it later.
  if (GetNode().IsActiveInScene()) Reload();
}

}  // namespace korvel
