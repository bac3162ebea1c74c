#pragma once

#include "game/screens/ranking/ui_ranking_card.h"

namespace brontel {

// The user's own card, which slides in at the foot of the ranking.
class UIUserRankingCardContainer : public Component {
 public:
  void SetProfile(int rank, const UserProfileData& profile) const { uiRankingCard->SetProfile(rank, profile); }
  void Show() const;
  void Hide() const;

 private:
  Ref<UIRankingCard> uiRankingCard;
  Ref<Node> containerRect;
  float duration = 0.3f;
  float moveAmount = 0;

  FIELDS(UIUserRankingCardContainer, (Component), uiRankingCard, containerRect, duration, moveAmount)
};

}  // namespace brontel
