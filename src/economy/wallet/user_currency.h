#pragma once

#include <map>

#include "economy/common/cloud_record.h"
#include "economy/wallet/currency.h"

namespace korvel {

// The wallet: one Currency for each currency of the catalogue.
class UserCurrency : public CloudRecord {
 public:
  static UserCurrency& Ins() { return LocalData::Get<UserCurrency>(); }

  // Null for a currency that does not exist.
  static std::shared_ptr<Currency> Get(int id);
  static std::shared_ptr<Currency> Get(std::string_view name);
  SharedList<Currency> Currencies() const;
  SharedList<Currency> GrowableCurrencies() const;

  void UpdateLogin() const;

  void NotifyCurrencyUsed(Currency& currency) const { OnCurrencyUsed(currency); }
  void NotifCurrencyAdded(Currency& currency) const { OnCurrencyAdded(currency); }
  // Queues the balance for the cloud.
  void OnCurrencyUpdated(const Currency& currency) const;

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  // After an AddValue that lowered, or raised, the balance.
  Event<Currency&> OnCurrencyUsed;
  Event<Currency&> OnCurrencyAdded;

 private:
  OrderedMap<int, std::shared_ptr<Currency>> idMaps;
  std::map<std::string, std::shared_ptr<Currency>, std::less<>> stringMaps;

  FIELDS(UserCurrency, (CloudRecord), idMaps)
};

}  // namespace korvel
