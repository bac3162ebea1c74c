#pragma once

#include "game/screens/collection/ui_troop_card.h"

namespace brontel {

// Marks the card of a troop that is in the battle deck.
class UIEquippedTick : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateUI() const { image->SetEnabled(uiTroopCard->IsEquipped()); }

  Ref<Image> image;
  Ref<UITroopCard> uiTroopCard;

  FIELDS(UIEquippedTick, (Component), image, uiTroopCard)
};

}  // namespace brontel
