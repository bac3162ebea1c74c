#include "ui/collect/collect_currency_handler.h"

#include "economy/wallet/user_currency.h"

namespace korvel {

void CollectCurrencyHandler::OnEnabled() {
  CollectHandler::OnEnabled();
  uiCurrency->SetCollectHandlerListening(true);
}

void CollectCurrencyHandler::OnDisabled() {
  CollectHandler::OnDisabled();
  if (uiCurrency) uiCurrency->SetCollectHandlerListening(false);
}

void CollectCurrencyHandler::PlayAnim() {
  const auto request = CollectingManager::Ins()->FindCurrency(uiCurrency->currencyId, true);
  if (!request) {
    // Another counter of this currency may have taken the gain for which this one held its redraw back.
    if (uiCurrency->CollectHandlerListening() && !animConfig->IsPlaying()) uiCurrency->UpdateUI();
    return;
  }
  if (request->amount <= 0) return uiCurrency->UpdateUI();
  uiCurrency->ShowLastValue();
  DoPlay({*request});
}

void CollectCurrencyHandler::OnAnimDone(int, float percent) {
  if (collectSfx) collectSfx->Play();
  uiCurrency->ShowLastValueWithPercent(std::min(percent, 1.0f));
  uiCurrency->GetCurrency()->SetNewValueChanged(false);
  UserCurrency::Ins().dirty = true;
  if (percent < 1) return;
  // The skipped redraw also owed the countdown to the next unit.
  uiCurrency->UpdateUI();
  HandleCollectingEnd();
}

}  // namespace korvel
