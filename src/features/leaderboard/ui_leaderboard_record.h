#pragma once

#include "engine/draw/label.h"
#include "online/leaderboard/leaderboard_score.h"
#include "ui/lists/base_ui_data.h"

namespace korvel {

// One row of a leaderboard. Each of its labels is optional.
class UILeaderboardRecord : public BaseUIData<ScorePtr> {
 public:
  void SetData(const ScorePtr& score) override;
  // The row last shown.
  const ScorePtr& GetLeaderboardScore() const { return leaderboardScore; }

 private:
  Ref<Label> userIdText;
  Ref<Label> nameText;
  Ref<Label> nameNormalText;
  Ref<Label> scoreText;
  Ref<Label> rankText;
  ScorePtr leaderboardScore;

  FIELDS(UILeaderboardRecord, (BaseUIData), userIdText, nameText, nameNormalText, scoreText, rankText)
};

}  // namespace korvel
