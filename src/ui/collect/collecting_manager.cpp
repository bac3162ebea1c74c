/*
 * Queues gains by type and announces them to the handlers that show them. Wallet and inventory
 * events become requests through AddRequest, which stores first and notifies afterwards. Handlers
 * then look up their requests, usually removing them in the same call so that no other counter
 * plays them again. The pop-up permissions form a stack whose last entry counts.
 */
#include "ui/collect/collecting_manager.h"

#include "content/rewards/consumed_rewards.h"
#include "core/collections/list_ext.h"
#include "core/math_ext.h"
#include "economy/inventory/user_inventory.h"
#include "economy/wallet/user_currency.h"

namespace korvel {

void CollectingManager::Init() {
  if (std::exchange(initialized, true)) return;
  UserCurrency::Ins().OnCurrencyAdded.Add(this, &CollectingManager::OnCurrencyAdded);
  UserInventory::Ins().onItemAdded.Add(this, &CollectingManager::OnItemAdded);
  UserInventory::Ins().onChestKeyAdded.Add(this, &CollectingManager::OnChestKeyAdded);
}

void CollectingManager::OnCurrencyAdded(Currency& currency) {
  // Spending gives a modifier of zero or less and is not shown, nor are ignored currencies.
  if (currency.Modifier() <= 0 || !Queues(currency.Id())) return;
  AddRequest(CollectCurrency(currency.Id(), MathExt::Saturate<std::int64_t>(currency.Modifier())), true);
}

void CollectingManager::OnItemAdded(Item& item, int amount) {
  const ItemDetail& detail = *item.Detail();
  AddRequest(CollectItem(detail.definitionId, amount, detail.icon, detail.ViewTemplate()), true);
}

void CollectingManager::OnChestKeyAdded(ChestKey& key, int amount) {
  const auto chest = key.ChestDetail();
  AddRequest({CollectType::ChestKey, amount, chest ? chest->keyIcon : Sprite()}, true);
}

void CollectingManager::AddRequest(CollectRequest request, bool notify) {
  // Copied now because the request may be moved from before the type is needed for the
  // notification.
  const CollectType type = request.type;
  Requests& waiting = requests[type];
  const auto same = std::ranges::find(waiting, request.contentId, &CollectRequest::contentId);
  // Waiting gains of 100 and 50 in one currency become a single request of 150, while other types
  // keep one request per gain.
  if (type == CollectType::Currency && same != waiting.end()) {
    same->amount += request.amount;
  } else {
    waiting.push_back(std::move(request));
  }
  // Comes last because an observer may take the whole list during the call, after which the
  // reference to it is no longer valid.
  if (notify) Notify(type);
}

void CollectingManager::AddRequest(const ConsumedReward& reward) {
  if (reward.Type() == RewardType::Chest) AddRequest({CollectType::ChestKey, reward.Amount(), reward.Icon()}, false);
}

std::optional<CollectingManager::Requests> CollectingManager::Find(CollectType type, bool andRemove) {
  if (!requests.contains(type)) return std::nullopt;
  // Extracting removes the type's entry altogether, so the next Find gives none until another
  // request is added.
  return andRemove ? std::move(requests.extract(type).mapped()) : requests[type];
}

std::optional<CollectingManager::Requests> CollectingManager::FindItems(int definitionId, bool andRemove) {
  // Works on a copy: with kinds 3, 5, 3 waiting, asking for 3 returns two requests, and removal
  // leaves the 5 in the queue.
  std::optional<Requests> found = Find(CollectType::Item, false);
  if (found) std::erase_if(*found, [&](const CollectRequest& request) { return request.contentId != definitionId; });
  if (andRemove) RemoveItems(definitionId);
  return found;
}

std::optional<CollectRequest> CollectingManager::FindCurrency(int currencyId, bool andRemove) {
  return FindFirst(CollectType::Currency, currencyId, andRemove);
}

std::optional<CollectRequest> CollectingManager::FindStat(int statId, bool andRemove) {
  return FindFirst(CollectType::Stat, statId, andRemove);
}

std::optional<CollectRequest> CollectingManager::FindFirst(CollectType type, int contentId, bool andRemove) {
  if (!requests.contains(type)) return std::nullopt;
  Requests& waiting = requests[type];
  const auto found = std::ranges::find(waiting, contentId, &CollectRequest::contentId);
  if (found == waiting.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  CollectRequest request = *found;
  if (andRemove) waiting.erase(found);
  return request;
}

void CollectingManager::RemoveAll(CollectType type, int contentId) {
  // Indexing the map would create an empty list, which Find would then report as present.
  if (!requests.contains(type)) return;
  std::erase_if(requests[type], [contentId](const CollectRequest& request) { return request.contentId == contentId; });
}

void CollectingManager::Notify(CollectType type) { provider.Notify(*this, {EnumName(type)}); }

void CollectingManager::NotifyAll() {
  for (const CollectType type : EnumValues<CollectType>()) Notify(type);
}

void CollectingManager::Subcribe(IObserver* observer, CollectType type) {
  const Scopes scopes{EnumName(type)};
  provider.Subscribe(observer, scopes);
  observer->OnNotify(*this, scopes);
}

void CollectingManager::PushAllowPopup() { Ins()->allowFlags.push_back(true); }

// Removes only the latest permission, so an outer push still holds after an inner one is popped.
void CollectingManager::PopAllowPopup() { ListExt::Pop(Ins()->allowFlags); }

}  // namespace korvel
