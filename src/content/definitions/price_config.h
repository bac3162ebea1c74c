#pragma once

#include <cstdint>

#include "content/definitions/currency_definition.h"

namespace korvel {

class PriceConfig {
 public:
  PriceConfig() = default;
  PriceConfig(int currencyId, std::int64_t value) : currencyId(currencyId), value(value) {}

  std::shared_ptr<CurrencyDefinition> Currency() const;
  // Empty for a currency that does not exist.
  std::string CurrencyName() const;
  std::string ToString() const;
  // Multiplies in single precision and rounds halves to even.
  PriceConfig operator*(float factor) const;

  int currencyId = kNoId;
  std::int64_t value = 10;

 private:
  mutable std::shared_ptr<CurrencyDefinition> _currency;

  FIELDS(PriceConfig, (), currencyId, value)
};

}  // namespace korvel
