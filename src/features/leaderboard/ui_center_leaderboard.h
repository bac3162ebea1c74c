#pragma once

#include "features/leaderboard/list_notices.h"
#include "features/leaderboard/ui_leaderboard_record.h"
#include "ui/lists/ui_base_list_container.h"

namespace korvel {

// The few rows around the user's own.
class UICenterLeaderboard : public UIBaseListContainer<ScorePtr, UILeaderboardRecord> {
 public:
  Task<> Reload();
  void SetTimeSpan(LeaderboardTimespan value);

  void OnEnabled() override { Reload(); }

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
  LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
  int maxRow = 5;
  Event<> OnScoresPreLoad;
  Event<> OnScoresLoaded;

 private:
  // The client does not tell a failure from a board without the user: both count as empty.
  ListNotices notices;
  bool hasRows = false;

  FIELDS(UICenterLeaderboard, (UIBaseListContainer), leaderboardId, timeSpan, timeForm, maxRow, notices)
};

}  // namespace korvel
