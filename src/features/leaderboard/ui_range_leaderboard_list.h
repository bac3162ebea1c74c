#pragma once

#include "features/leaderboard/paged_leaderboard_list.h"

namespace korvel {

// The rows of a leaderboard whose scores lie in a range. It loads nothing while both bounds are 0.
class UIRangeLeaderboardList : public PagedLeaderboardList {
 public:
  void SetScoreRange(std::uint64_t least, std::uint64_t most, bool reloadIfPossible);
  Task<> ReloadScores() override;

 protected:
  Task<ScoreListPtr> LoadFirstPage() override;
  Task<ScoreListPtr> LoadMoreScores() override;
  bool HasAllScores() const override;

 private:
  std::uint64_t minScore = 0;
  std::uint64_t maxScore = 0;

  FIELDS(UIRangeLeaderboardList, (PagedLeaderboardList), minScore, maxScore)
};

}  // namespace korvel
