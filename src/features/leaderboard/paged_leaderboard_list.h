#pragma once

#include "engine/controls/recycling_list.h"
#include "features/leaderboard/leaderboard_view_holder.h"
#include "features/leaderboard/list_notices.h"

namespace korvel {

// A long list of leaderboard rows. It reloads when it is enabled, and asks for the next page when its last row shows.
class PagedLeaderboardList : public RecyclingList {
 public:
  // Without an answer, the rows stay as they are.
  virtual Task<> ReloadScores();
  // Drops the rows, and looks as if it were loading.
  void Clear();

  void OnFirstFrame() override;
  void OnEnabled() override;

  std::string leaderboardId;
  Event<> OnScoresPreLoad;
  Event<> OnScoresLoaded;
  Event<const LeaderboardViewHolder&> OnViewUpdated;

 protected:
  // Gives the client's own list, which LoadMoreScores extends.
  virtual Task<ScoreListPtr> LoadFirstPage() = 0;
  virtual Task<ScoreListPtr> LoadMoreScores() = 0;
  virtual bool HasAllScores() const = 0;

  void FillRow(Node& row, int index) override;

 private:
  Task<> Extend();

  ListNotices notices;
  // Rows are only ever taken from here, so a page that arrives late cannot be doubled, skipped or of another period.
  ScoreListPtr data;
  bool loadingNewScores = false;

  FIELDS(PagedLeaderboardList, (RecyclingList), leaderboardId, notices)
};

}  // namespace korvel
