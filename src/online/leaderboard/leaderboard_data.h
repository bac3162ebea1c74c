#pragma once

#include "online/leaderboard/leaderboard_rest_api.h"

namespace korvel {

// One cached view of one leaderboard.
struct LeaderboardData {
  bool Exist() const { return data != nullptr; }
  bool Requesting() const { return !request.IsDone(); }

  // These throw unless it exists.
  const ScoreListPtr& Scores() const { return Page().scores; }
  // Null, or the very row that stands in Scores.
  const ScorePtr& PlayerScore() const { return Page().playerScore; }
  int MaxRange() const { return Page().maxRange; }

  // The user's rank at the last centre load. It outlives the page, for the rank-up animation.
  int lastRank = 0;
  std::shared_ptr<LeaderboardDataInternal> data;
  ScorePageToken prevPageToken;
  ScorePageToken nextPageToken;
  // The load of the first page, which every caller that wants the page awaits.
  Task<> request;

 private:
  const LeaderboardDataInternal& Page() const {
    if (!data) throw NullReferenceError("The leaderboard entry holds no page");
    return *data;
  }
};

}  // namespace korvel
