#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_component.h"
#include "monetisation/purchases/purchase_listener.h"
#include "platform/store/store_extensions.h"
#include "platform/store/store_listener.h"

namespace korvel {

class InStorePackage;

// Joins the game's packages to the store: it starts purchases, has those granted that the store reports, and tells the
// listeners.
class IAPManager : public SingletonComponent<IAPManager>, public platform::StoreListener {
 public:
  // Once a run, after the player's records have been loaded.
  void Init();
  bool InitializationComplete() const { return storeController != nullptr; }

  // A listener that is added twice is called twice.
  void AddListener(IPurchaseListener* listener);
  void RemoveListener(IPurchaseListener* listener);

  // Null for a product that the store does not offer, and before it has started.
  const Product* GetProduct(std::string_view productId) const;
  void DoPurchase(std::shared_ptr<InStorePackage> purchasePackage);
  // This form does not ask whether another purchase is running.
  void DoPurchase(const std::string& productId);
  // These two are set only while a purchase is being granted.
  const std::optional<Product>& PurchasedProduct() const { return purchasedProduct; }
  const std::shared_ptr<InStorePackage>& PurchasedPackage() const { return purchasedPackage; }

  // Only Apple's stores restore; elsewhere this warns.
  void RestoreTransaction();
  static bool CanRestore();
  bool PurchaseRestoring() const { return purchaseRestoring; }
  int RestoredTransactionCount() const { return restoredTransactionCount; }

  void GetSubscriptionInfos();
  const platform::SubscriptionInfo* GetSubscriptionInfo(std::string_view productId) const;
  void UpdateSubscription(const std::string& newProductId, const std::string& oldProductId);

  void OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& event) override;
  void OnPurchaseFailed(const Product& product, const platform::PurchaseFailureDescription& description) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnFocus(bool focused) override;

  bool Enabled = true;  // Otherwise Init does nothing.
  Event<> onInitialized;

 private:
  void Tell(const std::function<void(IPurchaseListener&)>& tell) const;
  std::shared_ptr<InStorePackage> TakeProcessingPackage(const std::string& productId);
  void CompletePurchase(const Product& product);
  void OnTransactionsRestored(bool success, const std::string& message);
  void OnDeferred(const Product& product);
  void OnPromotionalPurchase(const Product& product);
  Routine ContinuePromotionalPurchases();

  platform::StoreController* storeController = nullptr;
  platform::ExtensionProvider* extensionProvider = nullptr;
  bool purchaseRestoring = false;
  int restoredTransactionCount = 0;
  std::optional<Product> purchasedProduct;
  std::shared_ptr<InStorePackage> purchasedPackage;
  std::shared_ptr<InStorePackage> processingPackage;
  bool purchaseInProgress = false;
  std::vector<platform::SubscriptionInfo> subscriptions;
  std::vector<Ref<IPurchaseListener>> listeners;

  FIELDS(IAPManager, (SingletonComponent))
};

}  // namespace korvel
