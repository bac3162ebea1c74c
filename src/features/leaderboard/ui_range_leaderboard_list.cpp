/*
 * Gives the paged list its loads for one score range; the first page, the further ones and the
 * test for the end take the same bounds.
 */
#include "features/leaderboard/ui_range_leaderboard_list.h"

#include "online/leaderboard/leaderboard.h"

namespace korvel {

void UIRangeLeaderboardList::SetScoreRange(std::uint64_t least, std::uint64_t most, bool reloadIfPossible) {
  minScore = least;
  maxScore = most;
  if (reloadIfPossible && IsStarted()) ReloadScores();
}

Task<> UIRangeLeaderboardList::ReloadScores() {
  // From 0 to 0 it is done at once and loads nothing; 0 to 500 does load.
  return minScore == 0 && maxScore == 0 ? CompletedTask() : PagedLeaderboardList::ReloadScores();
}

Task<ScoreListPtr> UIRangeLeaderboardList::LoadFirstPage() {
  return Leaderboard::LoadScoresByRange(leaderboardId, minScore, maxScore);
}

Task<ScoreListPtr> UIRangeLeaderboardList::LoadMoreScores() {
  return Leaderboard::LoadMoreScoresByRange(leaderboardId, minScore, maxScore);
}

bool UIRangeLeaderboardList::HasAllScores() const {
  return Leaderboard::HasAllScoresByRange(leaderboardId, minScore, maxScore);
}

}  // namespace korvel
