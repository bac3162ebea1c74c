/*
 * Pairs an amount of one currency with an icon, the currency's own unless another is given, and
 * holds on to the currency itself.
 */
#pragma once

#include "content/rewards/consumed_rewards.h"
#include "economy/wallet/currency.h"

namespace korvel {

class CurrencyConsumedReward : public ConsumedReward {
 public:
  CurrencyConsumedReward(const std::shared_ptr<korvel::Currency>& currency, int fund)
      : CurrencyConsumedReward(currency->Icon(), currency, fund) {}
  // Reads the currency's name, so the pointer must not be null.
  CurrencyConsumedReward(Sprite icon, const std::shared_ptr<korvel::Currency>& currency, int fund)
      : ConsumedReward(RewardType::Currency, currency->Name(), std::move(icon), fund), currency(currency) {}

  const std::shared_ptr<korvel::Currency>& Currency() const { return currency; }
  std::string ToString() const override { return fmt::format("Currency: {}\t{}", currency->Name(), Amount()); }

 private:
  // Inside this class the plain name Currency means the accessor, hence korvel::Currency for the
  // type.
  std::shared_ptr<korvel::Currency> currency;
};

}  // namespace korvel
