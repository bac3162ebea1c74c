/*
 * Keeps one currency's balance within bounds and lets it grow over time up to a cap. AddValue
 * reports gains and spending to the wallet and to tracking, and starts a wait when the balance
 * drops below the cap. UpdateGrow then either retries a wait that could not be started or adds
 * what has fallen due; updatingGrowValue keeps it from starting while another timer step is
 * running. Observers are served through the wallet, under the currency's name.
 */
#include "economy/wallet/currency.h"

#include <cmath>

#include "content/definitions/game_definition_asset.h"
#include "economy/common/unless_offline.h"
#include "economy/wallet/user_currency.h"
#include "facades/tracking/tracking_manager.h"
#include "platform/device/analytics.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

Currency::Currency(const CurrencyDefinition& definition)
    : id(definition.id), balance(definition.initialValue), lastValue(balance), growTime(definition.id) {}

std::shared_ptr<CurrencyDefinition> Currency::Definition() const {
  if (!definition) definition = GameDefinitionAsset::Ins()->FindCurrency(id);
  return definition;
}

std::string Currency::ValueString() const { return fmt::format("{}", balance); }

// With a maximum of 100, 130 becomes 100 and -5 becomes 0. NaN needs its own check, as the min and
// max calls would turn it into 0 and wipe the balance.
double Currency::Bounded(double value) const {
  return std::isnan(value) ? balance : std::max(0.0, std::min(value, MaxValue()));
}

void Currency::SetValue(double value) {
  balance = lastValue = Bounded(value);
  modifier = 0;
  DirtyAndNotify();
}

void Currency::AddValue(double value, bool forceSave, const std::string& source, const std::string& sourceContent) {
  if (value == 0) return;
  lastValue = balance;
  balance = Bounded(balance + value);
  // Measured after bounding: adding 30 to 90 with a maximum of 100 reports 10, and taking 50 from
  // 30 reports -30. A change of 0 is reported as neither earned nor spent.
  const double change = modifier = balance - lastValue;
  newValueChanged = true;
  UpdateGrowTime();
  DirtyAndNotify();
  platform::Analytics::Ins().SetUserProperty("balance_" + Name(), fmt::format("{:.0f}", std::nearbyint(balance)));

  UserCurrency& wallet = UserCurrency::Ins();
  if (change < 0) {
    wallet.NotifyCurrencyUsed(*this);
    TrackingManager::OnSpendCurrency(static_cast<std::int64_t>(change), Name(), source, sourceContent);
  } else if (change > 0) {
    wallet.NotifCurrencyAdded(*this);
    TrackingManager::OnEarnCurrency(static_cast<std::int64_t>(change), Name(), source, sourceContent);
  }
  if (forceSave) wallet.Save();
}

// The wait for the next unit starts when the balance falls below the cap.
void Currency::UpdateGrowTime() {
  // With a cap of 5, going from 5 to 4 starts the wait; going from 4 to 3 leaves the running one
  // alone.
  if (!GrowOverTime() || lastValue < GrowMaxValue() || balance >= GrowMaxValue()) return;
  UnlessOffline(StartWait(Definition()->growPeriod));
}

Task<> Currency::StartWait(int seconds) {
  const BusyFlag::Hold busy = updatingGrowValue.Set();
  // If the request below throws, this flag stays set, and UpdateGrow tries the wait again.
  owesGrowTime = true;
  co_await growTime.UpdateTimeBySecond(UserData::UserId(), seconds);
  owesGrowTime = false;
  DirtyAndNotify();
}

void Currency::UpdateLogin() {
  if (growTime.Id() != id) growTime = SynchronizableTime(id);
  UnlessOffline(growTime.GetTime(UserData::UserId()));
}

void Currency::UpdateGrow() {
  if (updatingGrowValue || balance >= GrowMaxValue()) return;
  if (owesGrowTime) {
    UnlessOffline(StartWait(Definition()->growPeriod));
  } else if (LastSeconds() <= 0) {
    UnlessOffline(Grow());
  }
}

Task<> Currency::Grow() {
  const BusyFlag::Hold busy = updatingGrowValue.Set();
  co_await growTime.GetTime(UserData::UserId());
  const double period = Definition()->growPeriod;
  // LastSeconds() is negative once the deadline has passed, so this is the number of seconds since
  // then.
  const double overdue = -LastSeconds();
  // A gain may have arrived during the wait.
  if (overdue > 0 && balance < GrowMaxValue()) {
    const bool wasAway = overdue > period;
    // With a period of 60, being 150 seconds overdue adds 2 and leaves a wait of 60 - 30 = 30
    // seconds; being 40 overdue adds 1 and starts a full 60. The cap limits both cases, and
    // reaching it starts no new wait.
    SetValue(std::min<double>(balance + (wasAway ? std::floor(overdue / period) : 1), GrowMaxValue()));
    UserCurrency::Ins().OnCurrencyUpdated(*this);
    if (balance < GrowMaxValue()) {
      const double wait = wasAway ? period - std::fmod(overdue, period) : period;
      co_await StartWait(static_cast<int>(wait));
    }
  }
  DirtyAndNotify();
}

void Currency::Subscribe(IObserver* observer, bool first) const {
  UserCurrency::Ins().Subscribe(observer, first, {Name()});
}
void Currency::Unsubscribe(IObserver* observer) const { UserCurrency::Ins().Unsubscribe(observer); }

void Currency::Subscribe(const BaseUserData::ScopeHandler& handler) const {
  UserCurrency::Ins().Subscribe(Name(), handler, true);
}
void Currency::Unsubscribe(const BaseUserData::ScopeHandler& handler) const {
  UserCurrency::Ins().Unsubscribe(Name(), handler);
}

void Currency::DirtyAndNotify() const { UserCurrency::Ins().DirtyAndNotify({Name()}); }

}  // namespace korvel
