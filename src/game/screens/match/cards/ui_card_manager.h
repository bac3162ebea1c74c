#pragma once

#include "engine/draw/canvas_group.h"
#include "game/battle/match/card.h"
#include "game/screens/widgets/ui_flash_button.h"

namespace brontel {

// Animates a card's view as its Card is shown, picked or passed over.
class UICardManager : public Component {
 public:
  void OnAttached() override { initialAnchorPosition = cardTransform->AnchoredPosition(); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Leaves it invisible, at rest.
  void ResetCard();
  void ShowCard();
  void RemoveCard();
  Routine SelectCard();

  Ref<Card> card;
  Ref<Node> cardTransform;
  Ref<CanvasGroup> canvasGroup;
  float moveDownOffset = 0;
  float animationDuration = 0;
  Ref<UIFlashButton> selectedFlash;
  Ref<UIFlashButton> deselectedFlash;
  Vec2 initialAnchorPosition;

  FIELDS(UICardManager, (Component), card, cardTransform, canvasGroup, moveDownOffset, animationDuration, selectedFlash,
         deselectedFlash)
};

}  // namespace brontel
