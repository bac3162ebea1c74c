#pragma once

#include "core/prelude.h"

namespace brontel {

// Wiggles the deck's row while equip mode waits for one of its cards.
class UIBattleDeck : public Component {
 public:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void StartEquipTroopCard();
  void EndEquipTroopCard();

  Ref<Node> cardLayoutRect;
  Ref<Node> upArrow;
  float rotateAngle = 0;
  // Of a quarter of the wiggle.
  float duration = 1;
  float moveAmount = 0;

  Vec2 originPosition;

  FIELDS(UIBattleDeck, (Component), cardLayoutRect, upArrow, rotateAngle, duration, moveAmount)
};

}  // namespace brontel
