#pragma once

#include <vector>

#include "features/leaderboard/ui_leaderboard_record.h"
#include "game/screens/ranking/ui_ranking_card.h"

namespace brontel {

// A row of the ranking, with the player's icon. The user's own is covered by a card that stands out.
class UIRankingRecord : public UILeaderboardRecord {
 public:
  void SetData(const ScorePtr& score) override;

 private:
  Ref<Image> icon;
  Ref<Image> rankBackground;
  // Behind the first ranks.
  std::vector<Sprite> medals;
  Ref<UIRankingCard> userRankingCard;
  // It tells RankingManager of the podium, and of the ranks that are in view.
  bool isInTopList = false;

  FIELDS(UIRankingRecord, (UILeaderboardRecord), icon, rankBackground, medals, userRankingCard, isInTopList)
};

}  // namespace brontel
