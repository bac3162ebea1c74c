#pragma once

#include <vector>

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/collection/collection_manager.h"
#include "game/screens/lobby/ui_troop_container.h"

namespace brontel {

// One troop's card: in the collection's grid, in the deck's row, or on a popup.
class UITroopCard : public Component, public SelectHandler {
 public:
  using TroopConfig = TroopsConfig::TroopConfig;

  struct ChangeTroopLevelEventArgs {
    int currentLevel = 0;
  };

  // A picture has scale 1 on a card this wide.
  static constexpr float kWidth = 250;
  // The number of a card that has no place in the grid.
  static constexpr int kNoNumber = -1;

  void SetTroop(const TroopConfig& config, int level, bool equipped, bool battleDeck, int num);
  void SetLockedTroop(const TroopConfig& config);
  void SetLock(bool isLocked);
  // Of the picture.
  void SetScale(float scale);
  void SelectCard() const;

  bool IsEquipped() const { return isEquipped; }
  bool IsBattleDeck() const { return isBattleDeck; }
  // Null until the card is first set.
  const TroopConfig* GetTroopConfig() const { return troopImageContainer->GetTroop(); }
  TroopClass GetTroopClass() const;
  // -1 for a troop that is not owned.
  int GetTroopLevel() const { return troopLevel; }
  int GetNumber() const { return number; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnSelect() override;

  Event<ChangeTroopLevelEventArgs> OnChangeTroopLevel;

 private:
  void ShowTroop(const TroopConfig& config);
  void UpdateLevel(int level);
  void UpdateTroop(CollectionManager::UpgradeTroopEventArgs upgrade);
  void ShowUpgradeTroopUI() const;
  void StartEquipTroopAction() { canShowUpgradeUI = false; }
  Task<> EndEquipTroopAction();

  // The copy inside the options panel.
  bool isOptionTroopCard = false;
  Ref<Label> troopNameText;
  Ref<Label> troopLevelText;
  Ref<Node> levelContainer;
  Ref<Node> lockContainer;
  // The trophies that unlock the troop.
  Ref<Label> lockText;
  Ref<Button> cardButton;
  Ref<UITroopContainer> troopImageContainer;
  // The ground behind the picture takes these in turn, by troop id.
  Ref<Image> tile;
  std::vector<Sprite> tiles;

  int troopLevel = -1;
  int number = kNoNumber;
  bool isEquipped = false;
  bool isBattleDeck = false;
  bool canShowUpgradeUI = true;

  FIELDS(UITroopCard, (Component), isOptionTroopCard, troopNameText, troopLevelText, levelContainer, lockContainer,
         lockText, cardButton, troopImageContainer, tile, tiles)
};

}  // namespace brontel
