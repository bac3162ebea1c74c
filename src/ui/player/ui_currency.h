#pragma once

#include "content/typed_ids.h"
#include "core/observer.h"
#include "engine/draw/image.h"
#include "ui/countdown/ui_count_down_time.h"

namespace korvel {

class Currency;

// The balance of one currency. All its parts are optional.
class UICurrency : public Component, public IObserver {
 public:
  // Null for a currency that does not exist.
  std::shared_ptr<Currency> GetCurrency() const;

  virtual void UpdateUI();
  // The balance before its last change, and that plus a share of the change.
  virtual void ShowLastValue();
  virtual void ShowLastValueWithPercent(float percent);

  // While a collect handler listens, gains are left for it to count in.
  bool CollectHandlerListening() const { return collectHandlerListening; }
  void SetCollectHandlerListening(bool value) { collectHandlerListening = value; }

  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  CurrencyId currencyId;
  Ref<Image> icon;
  Ref<Label> valueText;
  // The most digits before the value is shortened.
  int digit = 8;
  // The time to the next unit that comes back by itself.
  Ref<UICountDownTime> growCountdown;

 protected:
  void ShowValue(double value) const;

 private:
  bool collectHandlerListening = false;

  FIELDS(UICurrency, (Component), currencyId, icon, valueText, digit, growCountdown)
};

}  // namespace korvel
