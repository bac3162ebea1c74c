/*
 * Copies one score into the labels that are set; the score must not be null, since any such label
 * reads through it at once.
 */
#include "features/leaderboard/ui_leaderboard_record.h"

namespace korvel {

void UILeaderboardRecord::SetData(const ScorePtr& score) {
  leaderboardScore = score;
  if (userIdText) userIdText->SetText(score->UserId());
  if (nameText) nameText->SetText(score->UserName());
  if (nameNormalText) nameNormalText->SetText(score->UserName());
  if (scoreText) scoreText->SetText(std::to_string(score->Value()));
  if (rankText) rankText->SetText(std::to_string(score->Rank()));
}

}  // namespace korvel
