#pragma once

#include <optional>

#include "content/definitions/price_config.h"
#include "content/typed_ids.h"
#include "core/prelude.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"

namespace korvel {

class Currency;

// A price, coloured by whether the wallet can pay it.
class UIPrice : public Component {
 public:
  // Null for a currency that does not exist.
  std::shared_ptr<Currency> GetCurrency() const;
  // Its own copy, none until one is set.
  const std::optional<PriceConfig>& GetPriceConfig() const { return priceConfig; }
  bool UserCanPay() const;

  void SetPrice(const PriceConfig& price);
  void SetPriceValue(std::int64_t value);
  void UpdateUI();

  CurrencyId currencyId;
  Ref<Image> icon;
  Ref<Label> priceText;
  Color color = kWhite;
  Color cantPayColor{1, 0, 0, 1};
  // The most digits before the amount is shortened, and the decimals that it then keeps.
  int digit = 6;
  int precision = 0;

 private:
  std::optional<PriceConfig> priceConfig;

  FIELDS(UIPrice, (Component), currencyId, icon, priceText, color, cantPayColor, digit, precision)
};

}  // namespace korvel
