#pragma once

#include "engine/draw/canvas_group.h"
#include "features/leaderboard/ui_leaderboard_record.h"

namespace korvel {

// The parts of one recycled row.
struct LeaderboardViewHolder {
  explicit LeaderboardViewHolder(const Node& root)
      : UI(root.Get<UILeaderboardRecord>()), canvasGroup(root.Get<CanvasGroup>()) {}

  void SetData(const ScorePtr& score) const;
  // The row keeps its place, unseen.
  void SetEmpty() const;

  Ref<UILeaderboardRecord> UI;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace korvel
