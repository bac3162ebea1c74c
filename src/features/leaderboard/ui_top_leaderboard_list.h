/*
 * Declares a paged list that adds a time span and a period to the board it loads from.
 */
#pragma once

#include "features/leaderboard/paged_leaderboard_list.h"

namespace korvel {

// A leaderboard from its first rank down.
class UITopLeaderboardList : public PagedLeaderboardList {
 public:
  void SetTimeSpan(LeaderboardTimespan value);
  void SetTimeForm(LeaderboardTimeForm value);

  // Set directly, these two wait for the next load; the setters also reload an active list.
  LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
  LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;

 protected:
  Task<ScoreListPtr> LoadFirstPage() override;
  Task<ScoreListPtr> LoadMoreScores() override;
  bool HasAllScores() const override;

  FIELDS(UITopLeaderboardList, (PagedLeaderboardList), timeSpan, timeForm)
};

}  // namespace korvel
