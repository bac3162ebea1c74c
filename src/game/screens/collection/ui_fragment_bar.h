#pragma once

#include "engine/draw/label.h"
#include "game/screens/collection/ui_troop_card.h"

namespace brontel {

// Shows on a card how many of the fragments for its next level the user has.
class UIFragmentBar : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateUI() const;

  Ref<UITroopCard> uiTroopCard;
  Ref<Image> fill;
  Ref<Label> caption;
  Sprite gatheringSprite;
  Sprite fullSprite;

  FIELDS(UIFragmentBar, (Component), uiTroopCard, fill, caption, gatheringSprite, fullSprite)
};

}  // namespace brontel
