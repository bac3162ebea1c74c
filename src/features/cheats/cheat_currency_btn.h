#pragma once

#include "features/cheats/cheat_button.h"

namespace korvel {

// Its node's button adds to a currency.
class CheatCurrencyBtn : public CheatButton {
 public:
  void OnAttached() override;

 private:
  void CheatMoney() const;

  std::string currencyName;
  int value = 100000;

  FIELDS(CheatCurrencyBtn, (CheatButton), currencyName, value)
};

}  // namespace korvel
