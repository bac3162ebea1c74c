/*
 * Plays the loss of one heart on the end-of-round view when the gameplay screens report it, and
 * can restore both rows for a new match.
 */
#include "game/screens/match/results/end_round_transition_ui.h"

#include "game/screens/match/gameplay_ui_manager.h"

namespace brontel {

void EndRoundTransitionUI::OnEnabled() {
  GameplayUIManager::Ins()->OnEndRoundTransition.Add(this, &EndRoundTransitionUI::DisplayLostHeart);
}

void EndRoundTransitionUI::OnDisabled() {
  if (const auto screens = GameplayUIManager::Ins()) screens->OnEndRoundTransition.RemoveAllOf(this);
}

// The heart value is used as a position, so 2 breaks the third heart of the row; a value outside
// the row makes at() throw.
Routine EndRoundTransitionUI::DisplayLostHeart(HeartChangedEventArgs change) {
  constexpr float kBreakSeconds = 1;
  const bool isUser = change.playerId == kUserSide;
  View& breaking = *(isUser ? playerHeartUIs : opponentHeartUIs).at(change.heart);
  // The breaking view has to be fully shown first, since its animation is the hide. The lost
  // sprite follows a second later.
  breaking.InstantShow();
  breaking.Hide();
  co_await Seconds(kBreakSeconds);
  (isUser ? playerHeartImages : opponentHeartImages).at(change.heart)->sprite = heartSprites[2];
}

void EndRoundTransitionUI::ResetUI() const {
  for (const Ref<Image>& heart : playerHeartImages) heart->sprite = heartSprites[0];
  for (const Ref<Image>& heart : opponentHeartImages) heart->sprite = heartSprites[1];
}

}  // namespace brontel
