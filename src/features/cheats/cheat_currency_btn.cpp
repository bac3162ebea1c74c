/*
 * Each click adds `value` to the currency that `currencyName` names; if there is no such currency,
 * nothing happens.
 */
#include "features/cheats/cheat_currency_btn.h"

#include "economy/wallet/user_currency.h"
#include "engine/controls/button.h"

namespace korvel {

void CheatCurrencyBtn::OnAttached() {
  CheatButton::OnAttached();
  GetNode().Get<Button>()->onClick.Add(this, &CheatCurrencyBtn::CheatMoney);
}

void CheatCurrencyBtn::CheatMoney() const {
  if (const auto currency = UserCurrency::Get(currencyName)) currency->AddValue(value);
}

}  // namespace korvel
