#pragma once

#include "engine/controls/recycling_list.h"
#include "online/leaderboard/leaderboard_score.h"

namespace korvel {

// The rows that the user's own passes in the rank-up animation.
class UILeaderboardRankUpList : public RecyclingList {
 public:
  static constexpr int kNone = -1;

  void SetScores(ScoreList rows);
  void SetScrollEnable(bool enable) { scrollEnabled = enable; }
  void SetDragEnable(bool enable) { dragEnabled = enable; }

  void OnFirstFrame() override;
  void OnEnabled() override;

  // Rows that are left as gaps.
  int HideIndex1 = kNone;
  int HideIndex2 = kNone;
  // When it has started, and whenever it is enabled after that.
  Event<> OnReady;

 protected:
  void FillRow(Node& row, int index) override;

 private:
  ScoreList scores;

  FIELDS(UILeaderboardRankUpList, (RecyclingList))
};

}  // namespace korvel
