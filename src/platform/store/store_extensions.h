#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "engine/base/event.h"
#include "platform/device/journal.h"
#include "platform/store/product.h"

// What only some stores can do. The test store is none of them: it notes what it is asked, and does nothing more.
namespace platform {

struct AppleExtensions {
  using RestoreCallback = engine::Handler<bool, const std::string&>;

  void RegisterPurchaseDeferredListener(engine::Handler<const Product&> listener) { onDeferred = std::move(listener); }
  void ShowStorePromotion(const Product& product) { promoted.insert(product.definition.id); }
  void RestoreTransactions(RestoreCallback callback) { onRestored = std::move(callback); }
  void ContinuePromotionalPurchases() { promotionsContinued = true; }

  engine::Handler<const Product&> onDeferred;
  RestoreCallback onRestored;
  std::set<std::string> promoted;
  bool promotionsContinued = false;
};

struct GooglePlayStoreExtensions {
  void UpgradeDowngradeSubscription(std::string oldId, std::string newId) {
    changes.Note({std::move(oldId), std::move(newId)});
  }

  Journal<std::pair<std::string, std::string>> changes;
};

struct ExtensionProvider {
  AppleExtensions apple;
  GooglePlayStoreExtensions googlePlay;
};

struct SubscriptionInfo {
  std::string productId;
  std::string transactionId;
};

namespace Subscriptions {

inline SubscriptionInfo InfoOf(const Product& product) { return {product.definition.id, product.transactionID}; }

// Calls back with what the store knows of the old subscription, if it has been bought.
inline void UpdateInGooglePlayStore(const Product& oldProduct, const std::function<void(const std::string&)>& update) {
  if (oldProduct.receipt) update(*oldProduct.receipt);
}

}  // namespace Subscriptions
}  // namespace platform
