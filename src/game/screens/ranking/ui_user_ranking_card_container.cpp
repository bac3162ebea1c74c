/*
 * Slides the card to anchored height 0 to show it and to -moveAmount to hide it. The running tween
 * is killed first, so that two never pull at the card together.
 */
#include "game/screens/ranking/ui_user_ranking_card_container.h"

#include "engine/tween/tweens.h"

namespace brontel {

void UIUserRankingCardContainer::Show() const {
  tween::Kill(containerRect);
  tween::AnchoredMoveY(*containerRect, 0, duration).SetEase(Ease::OutBack);
}

void UIUserRankingCardContainer::Hide() const {
  tween::Kill(containerRect);
  tween::AnchoredMoveY(*containerRect, -moveAmount, duration).SetEase(Ease::InBack);
}

}  // namespace brontel
