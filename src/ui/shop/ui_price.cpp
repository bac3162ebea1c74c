/*
 * Shows a price in a colour that tells whether the wallet covers it. Both setters end in UpdateUI,
 * which reads the balance afresh; nothing here listens to the wallet, so UpdateUI must be called
 * after the balance changes.
 */
#include "ui/shop/ui_price.h"

#include "core/text/number_ext.h"
#include "economy/wallet/user_currency.h"

namespace korvel {

std::shared_ptr<Currency> UIPrice::GetCurrency() const { return UserCurrency::Get(currencyId); }

bool UIPrice::UserCanPay() const {
  const auto currency = GetCurrency();
  // Without a price or a known currency the answer is no, even for an amount of 0.
  return priceConfig && currency && currency->Value() >= static_cast<double>(priceConfig->value);
}

void UIPrice::SetPrice(const PriceConfig& price) {
  priceConfig = price;
  currencyId = price.currencyId;
  if (const auto currency = GetCurrency(); currency && icon) icon->sprite = currency->Icon();
  UpdateUI();
}

void UIPrice::SetPriceValue(std::int64_t value) {
  // The first value set without a price takes the currency from the widget's own currencyId.
  if (!priceConfig) priceConfig.emplace(currencyId, value);
  priceConfig->value = value;
  UpdateUI();
}

void UIPrice::UpdateUI() {
  if (!priceConfig || !GetCurrency()) return;
  const std::int64_t value = priceConfig->value;
  priceText->color = UserCanPay() ? color : cantPayColor;
  value == 0 ? priceText->SetTerm("TXT_FREE") : priceText->SetText(NumberExt::ToShortString(value, digit, precision));
  if (icon) icon->GetNode().SetActive(value != 0);
}

}  // namespace korvel
