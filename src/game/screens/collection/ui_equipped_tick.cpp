/*
 * Redraws the tick on enabling and when the card announces a level, as each SetTroop does.
 */
#include "game/screens/collection/ui_equipped_tick.h"

namespace brontel {

void UIEquippedTick::OnEnabled() {
  uiTroopCard->OnChangeTroopLevel.Add(this, &UIEquippedTick::UpdateUI);
  UpdateUI();
}

void UIEquippedTick::OnDisabled() {
  if (uiTroopCard) uiTroopCard->OnChangeTroopLevel.RemoveAllOf(this);
}

}  // namespace brontel
