/*
 * Plays the animations that answer the Card's three events, all on one node and its canvas group.
 * At rest the view has scale 0, full alpha and its first position. Showing scales it up from
 * there, and both ways of leaving end in ResetCard, which makes it ready for the next deal.
 */
#include "game/screens/match/cards/ui_card_manager.h"

#include "engine/tween/tweens.h"

namespace brontel {
namespace {

constexpr float kDefaultFlash = -1;
constexpr float kPartingFlashSeconds = 1.5f;

}  // namespace

void UICardManager::OnEnabled() {
  card->OnCardShowed.Add(this, &UICardManager::ShowCard);
  card->OnCardSelected.Add(this, &UICardManager::SelectCard);
  card->OnCardRemoved.Add(this, &UICardManager::RemoveCard);
  ResetCard();
}

void UICardManager::OnDisabled() {
  card->OnCardShowed.RemoveAllOf(this);
  card->OnCardSelected.RemoveAllOf(this);
  card->OnCardRemoved.RemoveAllOf(this);
  ResetCard();
}

void UICardManager::ResetCard() {
  // Running tweens must stop first, or they would overwrite the values set below.
  tween::Kill(cardTransform);
  tween::Kill(canvasGroup);
  cardTransform->SetAnchoredPosition(initialAnchorPosition);
  cardTransform->SetUniformScale(0);
  canvasGroup->alpha = 1;
}

void UICardManager::ShowCard() { tween::Scale(*cardTransform, 1, animationDuration).SetEase(Ease::InSine); }

void UICardManager::RemoveCard() {
  deselectedFlash->Flash(kDefaultFlash);
  tween::Field(*canvasGroup, canvasGroup->alpha, 0, animationDuration);
  tween::AnchoredMove(*cardTransform, initialAnchorPosition + Vec2(0, moveDownOffset), animationDuration)
      .SetEase(Ease::InSine)
      .OnComplete([this] { ResetCard(); });
}

Routine UICardManager::SelectCard() {
  // With a beat of 1 second, the move runs from 0.5 to 1.5, the second flash comes at 0.9, and the
  // fade runs from 1.4 to the reset at 1.9.
  const float beat = animationDuration;
  tween::ShakePosition(*cardTransform, Vec2(10), beat / 4, 2);
  selectedFlash->Flash(kDefaultFlash);
  co_await RealSeconds(beat / 2);

  tween::AnchoredMove(*cardTransform, initialAnchorPosition + Vec2(0, 4 * moveDownOffset), beat).SetEase(Ease::InBack);
  tween::Scale(*cardTransform, {0.5f, 1.1f}, beat).SetEase(Ease::InBack);
  co_await RealSeconds(beat * 0.4f);
  selectedFlash->Flash(kPartingFlashSeconds);
  co_await RealSeconds(beat / 2);
  tween::Field(*canvasGroup, canvasGroup->alpha, 0.5f, beat / 2);
  co_await RealSeconds(beat / 2);
  ResetCard();
}

}  // namespace brontel
