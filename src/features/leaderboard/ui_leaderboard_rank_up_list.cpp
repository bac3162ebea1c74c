/*
 * Fills recycled rows from one vector of scores, which is replaced as a whole before the rows are
 * reset.
 */
#include "features/leaderboard/ui_leaderboard_rank_up_list.h"

#include "features/leaderboard/leaderboard_view_holder.h"

namespace korvel {

void UILeaderboardRankUpList::SetScores(ScoreList rows) {
  scores = std::move(rows);
  ResetItems(static_cast<int>(scores.size()));
}

void UILeaderboardRankUpList::OnFirstFrame() {
  RecyclingList::OnFirstFrame();
  OnReady();
}

void UILeaderboardRankUpList::OnEnabled() {
  // The first enabling comes before the start, and OnFirstFrame announces that one.
  if (IsStarted()) OnReady();
}

void UILeaderboardRankUpList::FillRow(Node& row, int index) {
  const LeaderboardViewHolder holder(row);
  index == HideIndex1 || index == HideIndex2 ? holder.SetEmpty() : holder.SetData(scores.at(index));
}

}  // namespace korvel
