/*
 * Loads a leaderboard's first page and lengthens it as the last row is filled. The rows come from
 * a shared list that LoadMoreScores extends in place, so Extend compares its size with the number
 * of rows shown.
 */
#include "features/leaderboard/paged_leaderboard_list.h"

namespace korvel {

using enum ListNotices::State;

void PagedLeaderboardList::OnFirstFrame() {
  RecyclingList::OnFirstFrame();
  ReloadScores();
}

void PagedLeaderboardList::OnEnabled() {
  if (IsStarted()) ReloadScores();
}

void PagedLeaderboardList::Clear() {
  data = nullptr;
  ResetItems(0);
  notices.Show(Loading);
}

Task<> PagedLeaderboardList::ReloadScores() {
  OnScoresPreLoad();
  if (ItemCount() == 0) notices.Show(Loading);
  const ScoreListPtr rows = co_await LoadFirstPage();
  OnScoresLoaded();
  if (rows) {
    data = rows;
    ResetItems(static_cast<int>(rows->size()));
  }
  notices.Show(ItemCount() > 0 ? Filled : rows ? Empty : Failed);
}

void PagedLeaderboardList::FillRow(Node& row, int index) {
  const LeaderboardViewHolder holder(row);
  holder.SetData(data->at(index));
  OnViewUpdated(holder);
  if (index + 1 == ItemCount() && !loadingNewScores) Extend();
}

Task<> PagedLeaderboardList::Extend() {
  // Remembered across the wait, since a reload or Clear may replace data meanwhile.
  const ScoreListPtr extended = data;
  // Rows already loaded but not yet shown need no request: with 40 in data and 20 in the list, 20
  // are appended at once.
  if (std::ssize(*data) == ItemCount() && !HasAllScores()) {
    loadingNewScores = true;
    co_await LoadMoreScores();
    loadingNewScores = false;
  }
  if (data != extended) {
    // The last of the new rows may have come into view meanwhile.
    RefreshRows();
  } else if (const int arrived = static_cast<int>(data->size()) - ItemCount(); arrived > 0) {
    AppendItems(arrived);
  }
}

}  // namespace korvel
