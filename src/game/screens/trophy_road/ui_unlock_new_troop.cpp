/*
 * Shows a troop's card and role; after hiding, it goes to the collection one second later and
 * triggers the unlock another half second on. OnHide takes the troop from the card, so SetTroop
 * has to come first.
 */
#include "game/screens/trophy_road/ui_unlock_new_troop.h"

#include "game/model/lobby/game_manager.h"

namespace brontel {

namespace {

constexpr float kPictureScalePerWidth = 2.5f / 1080;
constexpr double kNavigationDelay = 1;
constexpr double kUnlockDelay = 0.5;

}  // namespace

void UIUnlockNewTroop::SetTroop(const TroopsConfig::TroopConfig& troopConfig) {
  // At a width of 1080 the scale is 2.5, at 540 it is 1.25.
  uiTroopCard->SetScale(GetNode().Size().x * kPictureScalePerWidth);
  uiTroopCard->SetTroop(troopConfig, 1, false, false, UITroopCard::kNoNumber);
  roleText->SetTerm(troopConfig.displayName + "_ROLE");
}

void UIUnlockNewTroop::OnHide() {
  BasePopup::OnHide();
  UnlockInCollection(uiTroopCard->GetTroopClass());
}

Task<> UIUnlockNewTroop::UnlockInCollection(TroopClass troopClass) {
  co_await RealSeconds(kNavigationDelay);
  GameManager::Ins()->NavigateTo(GameManager::State::COLLECTION);
  co_await RealSeconds(kUnlockDelay);
  CollectionManager::Ins()->TriggerUnlockTroop(troopClass);
}

}  // namespace brontel
