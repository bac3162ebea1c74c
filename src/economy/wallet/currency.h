#pragma once

#include "content/definitions/currency_definition.h"
#include "economy/common/busy_flag.h"
#include "playerdata/records/base_user_data.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

// The player's balance of one currency, always between 0 and its maximum. A change notifies the wallet's scope of
// the currency's name.
class Currency : public Object {
 public:
  Currency() = default;
  explicit Currency(const CurrencyDefinition& definition);

  int Id() const { return id; }
  std::shared_ptr<CurrencyDefinition> Definition() const;
  const std::string& Name() const { return Definition()->name; }
  double MaxValue() const { return Definition()->maxValue; }
  const Sprite& Icon() const { return Definition()->icon; }
  bool GrowOverTime() const { return Definition()->growOverTime; }
  int GrowMaxValue() const { return Definition()->growMaxValue; }
  std::string ToString() const { return Name(); }

  double Value() const { return balance; }
  // The balance before the last AddValue, and the change that it made.
  double LastValue() const { return lastValue; }
  double Modifier() const { return modifier; }
  std::string ValueString() const;
  // Set by every AddValue; the screen that animates the change clears it.
  bool NewValueChanged() const { return newValueChanged; }
  void SetNewValueChanged(bool value) { newValueChanged = value; }

  // Quietly: no event, no analytics and nothing for the cloud.
  void SetValue(double value);
  // A spend of more than there is takes what there is, so test the balance first.
  void AddValue(double value, bool forceSave = true, const std::string& source = "",
                const std::string& sourceContent = "");

  // Until the next unit comes back by itself.
  double LastSeconds() const { return growTime.DiffSeconds(); }
  void UpdateLogin();
  // Adds the units that have fallen due. Cheap while there are none.
  void UpdateGrow();

  // A new subscriber is notified at once.
  void Subscribe(IObserver* observer, bool first = false) const;
  void Unsubscribe(IObserver* observer) const;
  void Subscribe(const BaseUserData::ScopeHandler& handler) const;
  void Unsubscribe(const BaseUserData::ScopeHandler& handler) const;
  void DirtyAndNotify() const;

 private:
  double Bounded(double value) const;
  void UpdateGrowTime();
  Task<> StartWait(int seconds);
  Task<> Grow();

  int id = 0;
  double balance = 0;
  double lastValue = 0;
  double modifier = 0;
  bool newValueChanged = false;
  SynchronizableTime growTime;
  bool owesGrowTime = false;  // The server still has the old deadline, which would pay out again.
  BusyFlag updatingGrowValue;
  mutable std::shared_ptr<CurrencyDefinition> definition;

  FIELDS(Currency, (), id, balance, lastValue, modifier, newValueChanged, growTime, owesGrowTime)
};

}  // namespace korvel
