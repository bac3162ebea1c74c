#pragma once

#include "game/screens/collection/ui_troop_card.h"

namespace brontel {

// Lies over the selected grid card, with a copy of it and the buttons Upgrade and Equip.
class UICardOptions : public Component {
 public:
  Task<> Show();
  void Hide() { GetNode().SetActive(false); }
  // Stretches the panel over its parent.
  void ResetLayoutRect();
  void SetActiveUpgradeButton(bool active) const { upgradeButton->GetNode().SetActive(active); }
  void SetActiveEquipButton(bool active) const { equipButton->GetNode().SetActive(active); }
  UITroopCard& GetUITroopCard() const { return *uiTroopCard; }
  // The part that pops in; it hangs from its top edge.
  Node& GetOptionsLayoutRect() const { return *optionsLayoutRect; }

  void OnAttached() override;

 private:
  void ShowUpgradeTroopUI();

  Ref<Button> upgradeButton;
  Ref<Button> equipButton;
  Ref<UITroopCard> uiTroopCard;
  Ref<Node> optionsLayoutRect;

  FIELDS(UICardOptions, (Component), upgradeButton, equipButton, uiTroopCard, optionsLayoutRect)
};

// Marks the button that starts equip mode for a card.
class UIEquipTroopButton : public Component {
  Ref<UITroopCard> uiTroopCard;

  FIELDS(UIEquipTroopButton, (Component), uiTroopCard)
};

}  // namespace brontel
