#pragma once

#include "features/leaderboard/ui_leaderboard_record.h"

namespace korvel {

// The user's own row. It switches its node off while the board has none.
class UIMyLeaderboardRecord : public UILeaderboardRecord {
 public:
  void ReloadScore();
  void SetTimeSpan(LeaderboardTimespan value);
  void SetTimeForm(LeaderboardTimeForm value);

  void OnEnabled() override;

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
  LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;

 protected:
  virtual Task<> GetMyScore();
  virtual Task<> GetMyLastScore();

 private:
  void Show(const ScorePtr& row);
  void Switch(bool active);

  bool switching = false;

  FIELDS(UIMyLeaderboardRecord, (UILeaderboardRecord), leaderboardId, timeSpan, timeForm)
};

}  // namespace korvel
