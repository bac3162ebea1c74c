#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/observer_provider.h"
#include "core/singleton_component.h"
#include "ui/collect/collect_request.h"

namespace korvel {

class ChestKey;
class ConsumedReward;
class Currency;
class Item;

// Keeps the player's gains until a counter for them is on the screen and may play them.
class CollectingManager : public SingletonComponent<CollectingManager>, public IObservable {
 public:
  using Requests = std::vector<CollectRequest>;

  // Starts listening to the wallet and the inventory. Gains before that are not queued.
  void Init();
  // Whether a gain of that currency would be queued now.
  bool Queues(int currencyId) const { return initialized && !ignoreCurrencies.contains(currencyId); }

  // A currency's request is added to the one that already waits for that currency.
  void AddRequest(CollectRequest request, bool notify);
  // Takes only chests, as keys, and announces nothing.
  void AddRequest(const ConsumedReward& reward);

  // The two that give lists give none while the type has no list, which is not the same as an empty one.
  std::optional<Requests> Find(CollectType type, bool andRemove);
  std::optional<Requests> FindItems(int definitionId, bool andRemove);
  std::optional<CollectRequest> FindCurrency(int currencyId, bool andRemove);
  std::optional<CollectRequest> FindStat(int statId, bool andRemove);
  void RemoveCurrency(int currencyId) { RemoveAll(CollectType::Currency, currencyId); }
  void RemoveItems(int definitionId) { RemoveAll(CollectType::Item, definitionId); }
  void RemoveStat(int statId) { RemoveAll(CollectType::Stat, statId); }

  void Notify(CollectType type);
  void NotifyAll();
  // The observer is told at once, so that it plays what is waiting.
  void Subcribe(IObserver* observer, CollectType type);
  void Unsubcribe(IObserver* observer) { provider.Unsubscribe(observer); }

  // Off while a purchase is being processed.
  bool AllowCollect() const { return allowCollect; }
  void SetAllowCollect(bool value) { allowCollect = value; }
  // Between a push and its pop, collecting plays even while popups are queued.
  static void PushAllowPopup();
  static void PopAllowPopup();
  bool AllowPopupCollect() const { return !allowFlags.empty() && allowFlags.back(); }

  void AddIgnoredCurrency(int currencyId) { ignoreCurrencies.insert(currencyId); }
  void RemoveIgnoredCurrency(int currencyId) { ignoreCurrencies.erase(currencyId); }

 private:
  void OnCurrencyAdded(Currency& currency);
  void OnItemAdded(Item& item, int amount);
  void OnChestKeyAdded(ChestKey& key, int amount);
  std::optional<CollectRequest> FindFirst(CollectType type, int contentId, bool andRemove);
  void RemoveAll(CollectType type, int contentId);

  std::map<CollectType, Requests> requests;
  std::vector<bool> allowFlags;
  std::set<int> ignoreCurrencies;
  ObserverProvider<CollectingManager> provider;
  bool allowCollect = true;
  bool initialized = false;

  FIELDS(CollectingManager, (SingletonComponent))
};

}  // namespace korvel
