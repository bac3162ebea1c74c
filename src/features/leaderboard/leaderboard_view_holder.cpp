/*
 * Shows a score in a row or hides the row by its alpha, which SetData must restore because rows
 * are reused.
 */
#include "features/leaderboard/leaderboard_view_holder.h"

namespace korvel {

void LeaderboardViewHolder::SetData(const ScorePtr& score) const {
  if (canvasGroup) canvasGroup->alpha = 1;
  UI->SetData(score);
}

void LeaderboardViewHolder::SetEmpty() const {
  if (canvasGroup) {
    canvasGroup->alpha = 0;
  } else {
    LogError("CanvasGroup is missing. Add CanvasGroup to SetEmpty for UILeaderboardRecord");
  }
}

}  // namespace korvel
