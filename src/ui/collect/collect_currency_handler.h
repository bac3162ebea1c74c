#pragma once

#include "ui/collect/collect_handler.h"
#include "ui/player/ui_currency.h"

namespace korvel {

// Counts a wallet counter up as the units land. It raises no OnProcess.
class CollectCurrencyHandler : public CollectHandler {
 public:
  CollectCurrencyHandler() : CollectHandler(CollectType::Currency) {}

  void PlayAnim() override;
  void OnAnimDone(int count, float percent) override;

  void OnEnabled() override;
  void OnDisabled() override;

  Ref<UICurrency> uiCurrency;

  FIELDS(CollectCurrencyHandler, (CollectHandler), uiCurrency)
};

}  // namespace korvel
