/*
 * Shows the balance of one currency and repaints it when the currency notifies. A gain can be held
 * back: while a collect handler listens and the collecting manager queues this currency, OnNotify
 * leaves the old value on screen, and the handler can count up through ShowLastValueWithPercent.
 */
#include "ui/player/ui_currency.h"

#include "core/text/number_ext.h"
#include "economy/wallet/user_currency.h"
#include "ui/collect/collecting_manager.h"

namespace korvel {

std::shared_ptr<Currency> UICurrency::GetCurrency() const { return UserCurrency::Get(currencyId); }

void UICurrency::OnEnabled() {
  const auto currency = GetCurrency();
  if (!currency) throw NullReferenceError(fmt::format("There is no currency {}", currencyId.id));
  UpdateUI();
  currency->Subscribe(this, true);
}

void UICurrency::OnDisabled() { UserCurrency::Ins().Unsubscribe(this); }

void UICurrency::OnNotify(IObservable&, const Scopes&) {
  // A loss or an unchanged balance skips this block and is painted at once, even while a handler
  // listens.
  if (collectHandlerListening && GetCurrency()->Modifier() > 0) {
    const Ref<CollectingManager> manager = CollectingManager::Ins();
    if (manager->AllowCollect() && manager->Queues(currencyId)) return;
  }
  UpdateUI();
}

void UICurrency::UpdateUI() {
  const auto currency = GetCurrency();
  if (icon) icon->sprite = currency->Icon();
  ShowValue(currency->Value());
  if (!growCountdown) return;
  // The countdown hides once the balance reaches the maximum: at 4 of 5 it shows, at 5 of 5 it
  // does not.
  growCountdown->GetNode().SetActive(currency->GrowOverTime() && currency->Value() < currency->GrowMaxValue());
  growCountdown->StartWithDuration(static_cast<float>(currency->LastSeconds()));
}

void UICurrency::ShowLastValue() { ShowValue(GetCurrency()->LastValue()); }

void UICurrency::ShowLastValueWithPercent(float percent) {
  const auto currency = GetCurrency();
  // `percent` is a fraction: from 100 with a change of +50, 0.5 shows 125. The lower bound keeps a
  // negative result off the label.
  ShowValue(std::max(0.0, currency->LastValue() + currency->Modifier() * percent));
}

void UICurrency::ShowValue(double value) const {
  if (valueText) valueText->SetText(NumberExt::ToShortString(value, digit, 0));
}

}  // namespace korvel
