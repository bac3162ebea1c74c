/*
 * Shows the balance of a currency and moves pending diamonds into it. CheckAddValue runs on
 * enabling and whenever OnUpdateBendingDiamonds fires, and goes on to AddValueChain only if
 * something is pending and UnitCollectable is set. The listeners added in OnEnabled are taken off
 * in OnDisabled.
 */
#include "game/screens/trophy_road/ui_diamond_reward.h"

#include "core/text/composite_format.h"
#include "economy/wallet/currency.h"
#include "engine/draw/label.h"
#include "game/model/lobby/game_manager.h"
#include "playerdata/records/save_together.h"

namespace brontel {

void UIDiamondReward::OnEnabled() {
  CheckAddValue();
  UICurrency::OnEnabled();
  GameManager::Ins()->OnUpdateBendingDiamonds.Add(this, &UIDiamondReward::CheckAddValue);
  addBtn->onClick.Add(this, NavigateToShop);
}

void UIDiamondReward::OnDisabled() {
  UICurrency::OnDisabled();
  // The checks let this run after the manager or the button is gone.
  if (const auto game = GameManager::Ins()) game->OnUpdateBendingDiamonds.RemoveAllOf(this);
  if (addBtn) addBtn->onClick.RemoveAllOf(this);
}

void UIDiamondReward::UpdateUI() {
  const auto currency = GetCurrency();
  if (icon) icon->sprite = currency->Icon();
  if (valueText) valueText->SetText(ToText(static_cast<std::int64_t>(currency->Value()), "N0"));
}

void UIDiamondReward::CheckAddValue() const {
  if (GameManager::Ins()->GetBendingDiamonds() != 0 && GameManager::Ins()->UnitCollectable) AddValueChain();
}

void UIDiamondReward::AddValueChain() const {
  const auto game = GameManager::Ins();
  const SaveTogether together("diamonds counted in");
  GetCurrency()->AddValue(game->GetBendingDiamonds(), true);
  // Zero ends the cycle: a further CheckAddValue finds nothing to add, so the same diamonds are
  // not paid twice.
  game->SetBendingDiamonds(0);
  game->SaveCurrencies();
}

void UIDiamondReward::NavigateToShop() { GameManager::Ins()->NavigateTo(GameManager::State::SHOP); }

}  // namespace brontel
