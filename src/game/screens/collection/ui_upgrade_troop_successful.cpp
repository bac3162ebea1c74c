/*
 * Sizes and fills one card for the upgraded troop, and on closing hands that card's troop and
 * level to CollectionManager.
 */
#include "game/screens/collection/ui_upgrade_troop_successful.h"

namespace brontel {

namespace {

// Of the popup's width.
constexpr float kCardShare = 0.42f;

}  // namespace

void UIUpgradeTroopSuccessful::SetTroop(const TroopsConfig::TroopConfig& troopConfig, int troopLevel) {
  // On a popup 1000 wide the card takes 420, which gives a scale of 420 / 250 = 1.68.
  uiTroopCard->SetScale(GetNode().Size().x * kCardShare / UITroopCard::kWidth);
  uiTroopCard->SetTroop(troopConfig, troopLevel, false, false, UITroopCard::kNoNumber);
}

void UIUpgradeTroopSuccessful::OnHide() {
  BasePopup::OnHide();
  if (const auto* troop = uiTroopCard->GetTroopConfig())
    CollectionManager::Ins()->TriggerShowUpgradeTroop(*troop, uiTroopCard->GetTroopLevel());
}

}  // namespace brontel
