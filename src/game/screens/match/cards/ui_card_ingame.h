#pragma once

#include "engine/controls/button.h"
#include "game/battle/match/card.h"
#include "game/model/config/card_config.h"

namespace brontel {

// One place of the user's hand.
class UICardIngame : public Component {
 public:
  void OnAttached() override { SetButtonInteractable(false); }

  // Takes a view of the card from the pool, and gives the last one back.
  void SetCard(const CardConfig& config);
  void ShowCard() const;
  void SelectCard() const;
  void RemoveCard() const;

  void SetButtonInteractable(bool interactable) const { button->SetInteractable(interactable); }
  Button& GetButton() const { return *button; }
  Ref<Card> GetCard() const { return card; }

 private:
  Ref<Button> button;
  Ref<Card> card;

  FIELDS(UICardIngame, (Component), button)
};

}  // namespace brontel
