/*
 * Swaps the two halves of `hands` along with the troop's scaling: the normal half returns at once
 * in ResetScale, but a second after ShowCollider.
 */
#include "game/battle/troops/tnt.h"

namespace brontel {

void TNT::SetScale(float newScale) {
  ShowHands(false);
  Troop::SetScale(newScale);
}

void TNT::ResetScale() {
  Troop::ResetScale();
  ShowHands(true);
}

void TNT::HideCollider() {
  ShowHands(false);
  Troop::HideCollider();
}

void TNT::ShowCollider() {
  Troop::ShowCollider();
  RestoreHands();
}

Task<> TNT::RestoreHands() {
  co_await RealSeconds(1);
  ShowHands(true);
}

void TNT::ShowHands(bool normal) {
  // Of four hands, `normal` shows 0 and 1 and hides 2 and 3; otherwise the reverse.
  for (std::size_t i = 0; i < hands.size(); ++i) hands[i]->SetActive((i < hands.size() / 2) == normal);
}

}  // namespace brontel
