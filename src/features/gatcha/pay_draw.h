#pragma once

#include "economy/gatcha/user_gatcha.h"
#include "economy/wallet/currency.h"
#include "ui/shop/ui_price.h"

namespace korvel {

// Takes the shown price of a spin or a box from the wallet, which must be able to pay it.
inline void PayDraw(const UIPrice& price) {
  price.GetCurrency()->AddValue(-static_cast<double>(price.GetPriceConfig()->value));
  UserGatcha::Ins().dirty = true;
}

}  // namespace korvel
