#pragma once

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/collection/collection_manager.h"
#include "game/screens/lobby/ui_troop_container.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// One troop with its stats, and the price and gains of its next level.
class UIUpgradeTroop : public BasePopup {
 public:
  void SetTroop(const TroopsConfig::TroopConfig& config, int level);
  // Gives way to it, after a moment in which the new stats show.
  Task<> ShowUpgradeSuccessfulPopup();

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShowDone() override { headerView->Show(); }
  void OnHide() override;

 private:
  const TroopsConfig::TroopConfig& Troop() const;
  void UpdateTroop(CollectionManager::UpgradeTroopEventArgs upgrade) {
    SetTroop(*upgrade.troopConfig, upgrade.troopLevel);
  }
  void HandleNavigation() { Hide(); }
  void ShowPrice() const;
  void ShowStat(std::string_view stat, Label& valueText, Label& changeText) const;
  void ShowCost(Label& text, std::int64_t owned, int price) const;
  bool IsLevelMax() const;
  void UpgradeTroop();
  Task<> EquipTroop();

  // Both turn grey by themselves while they are not interactable.
  Ref<Button> upgradeButton;
  Ref<Button> equipButton;
  // Says "Equip", or why the button is grey: the troop is in the deck already.
  Ref<Label> equipCaption;
  Ref<Button> closeButton;
  Ref<Label> troopNameText;
  Ref<Label> troopRoleText;
  Ref<UITroopContainer> troopImageContainer;
  Ref<Label> troopLevelText;
  Ref<Node> troopLevelUpArrowText;
  Ref<Label> troopLevelUpText;
  Ref<Label> diamondCostText;
  Ref<Label> fragmentCostText;
  Ref<Label> troopHealthText;
  Ref<Label> troopAttackText;
  Ref<Label> troopHealthChangeText;
  Ref<Label> troopAttackChangeText;
  Ref<Image> diamondIcon;
  Ref<Showable> headerView;
  // Of a cost that the user can and cannot meet.
  Color enoughColor;
  Color lackingColor;

  int troopLevel = 0;

  FIELDS(UIUpgradeTroop, (BasePopup), upgradeButton, equipButton, equipCaption, closeButton, troopNameText,
         troopRoleText, troopImageContainer, troopLevelText, troopLevelUpArrowText, troopLevelUpText, diamondCostText,
         fragmentCostText, troopHealthText, troopAttackText, troopHealthChangeText, troopAttackChangeText, diamondIcon,
         headerView, enoughColor, lackingColor)
};

}  // namespace brontel
