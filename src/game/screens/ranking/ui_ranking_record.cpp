/*
 * Adds an icon, a medal and the user's own card to the base class's row. Rows of the top list also
 * report to RankingManager, which holds the window of ranks in view that they move.
 */
#include "game/screens/ranking/ui_ranking_record.h"

#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/profiles/player_meta_data.h"

namespace brontel {

namespace {

// From the first to the last of the rows that fit the screen.
constexpr int kWindowSpan = 8;

// Missing metadata and a negative id both give icon 0.
int IconIdOf(const LeaderboardScore& score) {
  const auto metadata = score.GetMetaObject<PlayerMetaData>();
  return metadata ? std::max(metadata->IconId, 0) : 0;
}

// Stretches the window to take in the rank and pulls the far end along. From 1 to 9, rank 10 makes
// it 2 to 10, and going back to rank 1 makes it 1 to 9. A rank already inside changes nothing.
void MoveWindowOver(int rank, RankingManager& ranking) {
  if (rank > ranking.MaxRank) {
    ranking.MaxRank = rank;
    ranking.MinRank = std::max(ranking.MinRank, rank - kWindowSpan);
  }
  if (rank < ranking.MinRank) {
    ranking.MinRank = rank;
    ranking.MaxRank = std::min(ranking.MaxRank, rank + kWindowSpan);
  }
}

}  // namespace

void UIRankingRecord::SetData(const ScorePtr& score) {
  UILeaderboardRecord::SetData(score);
  const int rank = score->Rank();
  const int iconId = IconIdOf(*score);
  icon->sprite = GameConfig::Ins()->GetIconSprite(iconId);
  const bool hasMedal = rank >= 1 && rank <= std::ssize(medals);
  // Set both ways, so a row that is given another score does not keep an old medal.
  rankBackground->SetEnabled(hasMedal);
  if (hasMedal) rankBackground->sprite = medals[rank - 1];

  const auto game = GameManager::Ins();
  const bool isUser = score->UserId() == game->UserId();
  userRankingCard->GetNode().SetActive(isUser);
  if (isUser) userRankingCard->SetProfile(rank, *game->GetUserProfile());

  // Rows outside the top list stop here, so they move neither the podium nor the window.
  if (!isInTopList) return;
  RankingManager::Ins()->UpdateTopUser(rank, score->UserName(), static_cast<int>(score->Value()), iconId);
  MoveWindowOver(rank, *RankingManager::Ins());
}

}  // namespace brontel
