#include "content/definitions/price_config.h"

#include <cmath>

#include "content/definitions/game_definition_asset.h"

namespace korvel {

std::shared_ptr<CurrencyDefinition> PriceConfig::Currency() const {
  if (!_currency) _currency = GameDefinitionAsset::Ins()->FindCurrency(currencyId);
  return _currency;
}

std::string PriceConfig::CurrencyName() const { return Currency() ? _currency->name : ""; }

std::string PriceConfig::ToString() const { return fmt::format("{} - {}", CurrencyName(), value); }

PriceConfig PriceConfig::operator*(float factor) const {
  return {currencyId, std::llrint(static_cast<float>(value) * factor)};
}

}  // namespace korvel
