/*
 * Takes a purchase from the request to the grant and keeps the listeners informed. Init builds the
 * catalogue and starts the store, which answers through OnInitialized; until then storeController
 * is null and GetProduct finds nothing. DoPurchase holds the package in processingPackage,
 * ProcessPurchase claims it for the reported product and passes it to IAPPackageProcess, and the
 * callbacks end in CompletePurchase or OnPurchaseFailed. Restored transactions come through
 * ProcessPurchase as well, told apart by purchaseRestoring.
 */
#include "monetisation/purchases/iap_manager.h"

#include "content/config/global_config.h"
#include "economy/shops/in_store_package.h"
#include "economy/shops/user_store.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/purchases/iap_package_process.h"
#include "monetisation/purchases/receipt.h"
#include "platform/device/runtime_platform.h"
#include "platform/store/store_controller.h"

namespace korvel {
namespace {

using platform::InitializationFailureReason;
using platform::ProductType;
using platform::PurchaseProcessingResult;
using platform::RuntimePlatform;

const char* Spelled(bool value) { return value ? "True" : "False"; }

bool IsSubscription(const Product& product) { return product.definition.type == ProductType::Subscription; }

// For an id "vip" the line reads "vip" if it is no subscription, "vip|False" for a subscription
// without a receipt, and "vip|True|" followed by True or False when there is one.
void LogProduct(const Product& product) {
  const std::string& id = product.definition.storeSpecificId;
  if (!IsSubscription(product)) return LogInfo("{}", id);
  if (!product.receipt) return LogInfo("{}|False", id);
  LogInfo("{}|True|{}", id, Spelled(CanCreateSubscriptionManager(*product.receipt)));
}

}  // namespace

void IAPManager::Init() {
  if (!Enabled || *platform::runtimePlatform == RuntimePlatform::Windows) return;
  platform::CatalogueBuilder builder;
  builder.dialogMode = static_cast<int>(GlobalConfig::Ins()->fakeStoreMode);
  if (GlobalConfig::Ins()->appStorePromotionPurchase) {
    // The interceptor travels inside the builder, so it has to be set before the builder is moved
    // into Initialize.
    builder.applePromotionalPurchaseInterceptor = {this, &IAPManager::OnPromotionalPurchase};
    LogInfo("Setting Apple promotional purchase interceptor callback");
  }
  const SharedList<IAPPackage> packages = IAPPackageAsset::Ins()->Packages();
  for (const auto& package : packages) {
    builder.AddProduct(package->ProductId(), package->type);
    builder.AddProduct(package->promotionProductId, package->type);
  }
  // Without packages the store is not started, and InitializationComplete() stays false.
  if (!packages.empty()) platform::StoreController::Ins().Initialize(this, std::move(builder));
}

void IAPManager::OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) {
  LogInfo("IAPManager Initialized");
  // Both pointers are set before anything else, since GetSubscriptionInfos and the handlers of
  // onInitialized rely on them.
  storeController = &controller;
  extensionProvider = &extensions;
  extensions.apple.RegisterPurchaseDeferredListener({this, &IAPManager::OnDeferred});
  for (const Product& product : controller.Products()) {
    LogProduct(product);
    if (product.availableToPurchase && GlobalConfig::Ins()->appStorePromotionPurchase) {
      extensions.apple.ShowStorePromotion(product);
    }
  }
  // Filled before the event, so that its handlers can already ask for a subscription.
  GetSubscriptionInfos();
  onInitialized();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  LogError("Purchasing failed to initialize. Reason: {}", EnumName(reason));
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  LogError("Purchasing failed to initialize. Reason: {} - {}", EnumName(reason), message);
}

void IAPManager::AddListener(IPurchaseListener* listener) {
  // References that have become null are dropped here, which keeps dead listeners from piling up.
  std::erase(listeners, nullptr);
  listeners.emplace_back(listener);
}

// Takes out one entry at most, so a listener that was added twice has to be removed twice.
void IAPManager::RemoveListener(IPurchaseListener* listener) {
  const auto found = std::ranges::find(listeners, listener, &Ref<IPurchaseListener>::Get);
  if (found != listeners.end()) listeners.erase(found);
}

// A listener's error must not keep the store from hearing that a purchase was granted, or it is granted again.
void IAPManager::Tell(const std::function<void(IPurchaseListener&)>& tell) const {
  // The loop runs over a copy because a listener may add or remove listeners while it is being
  // told. The null test covers one that has gone in the meantime.
  for (const Ref<IPurchaseListener>& listener : std::vector(listeners)) {
    if (listener) Guarded("A purchase listener", [&] { tell(*listener); });
  }
}

const Product* IAPManager::GetProduct(std::string_view productId) const {
  return storeController ? storeController->WithId(productId) : nullptr;
}

void IAPManager::DoPurchase(std::shared_ptr<InStorePackage> purchasePackage) {
  if (!purchasePackage) return;
  if (purchaseInProgress) return LogInfo("Please wait, purchase in progress");
  const std::string productId = purchasePackage->AvailableProductId();
  // The package is held only for a product the store knows. For an unknown one nothing is kept,
  // and the call below logs the error.
  if (GetProduct(productId)) processingPackage = std::move(purchasePackage);
  DoPurchase(productId);
}

void IAPManager::DoPurchase(const std::string& productId) {
  if (!GetProduct(productId)) return LogError("No product has id {}", productId);
  // Raised before the store is asked, so that a result arriving during the call finds the flag set
  // and can clear it.
  purchaseInProgress = true;
  Tell(&IPurchaseListener::OnPurchaseBegin);
  storeController->InitiatePurchase(productId);
  TrackingManager::OnIAPPurchaseStart(productId);
}

// The store may report any product at any time, so the held record counts only for its own.
std::shared_ptr<InStorePackage> IAPManager::TakeProcessingPackage(const std::string& productId) {
  if (!processingPackage) return nullptr;
  // If the held package has the ids "gems" and "gems_sale", a report for either one takes it. A
  // report for "coins" gets null, and the package stays held for its own.
  const bool isItsOwn =
      productId == processingPackage->OriginProductId() || productId == processingPackage->Detail()->promotionProductId;
  return isItsOwn ? std::exchange(processingPackage, nullptr) : nullptr;
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEvent& event) {
  const Product& product = event.purchasedProduct;
  LogInfo("ProcessPurchase: {}", product.definition.id);
  // A transaction that was granted before is only confirmed to the store. The test is skipped
  // during a restore, so that known transactions still reach the count below.
  if (!purchaseRestoring && UserStore::Ins().WasGranted(product.transactionID)) {
    return PurchaseProcessingResult::Complete;
  }
  purchasedPackage = TakeProcessingPackage(product.definition.id);
  purchasedProduct = product;
  if (purchaseRestoring) {
    ++restoredTransactionCount;
    // Each restored transaction is counted, but only non-consumables go on to be granted. One
    // non-consumable, one consumable and one subscription make a count of 3 and a single grant.
    if (product.definition.type != ProductType::NonConsumable) return PurchaseProcessingResult::Complete;
  }
  return IAPPackageProcess::ProcessPurchase(
      product, purchasedPackage, [&](PurchaseProcessingResult) { CompletePurchase(product); },
      [&](PurchaseFailureReason reason, const std::string& message) {
        // A grant that fails is described like a failure from the store, so both take the same way
        // out.
        OnPurchaseFailed(product, platform::PurchaseFailureDescription{product.definition.id, reason, message});
      });
}

void IAPManager::CompletePurchase(const Product& product) {
  // Emptied before the listeners are told, so they must use the product passed to them, not
  // PurchasedProduct().
  purchasedProduct.reset();
  purchasedPackage.reset();
  Tell([&](IPurchaseListener& listener) { listener.OnPurchaseCompleted(product, nullptr); });
  // What the listeners have added to the purchase is paid for too.
  LocalData::SaveAll(false);
  remotedata::RemoteDataManager::Update();
  // Lowered after the listeners have run: one that calls DoPurchase with a package from its
  // callback is still turned away. OnPurchaseFailed keeps the same order.
  purchaseInProgress = false;
  if (IsSubscription(product)) GetSubscriptionInfos();
}

void IAPManager::OnPurchaseFailed(const Product& product, const platform::PurchaseFailureDescription& description) {
  LogInfo("Purchase Failed: {}|{}|{}", description.productId, EnumName(description.reason), description.message);
  // The package is let go, or a later report of the same product would be matched with this failed
  // attempt.
  processingPackage.reset();
  TrackingManager::OnIAPPurchaseFailed(product.definition.id);
  Tell([&](IPurchaseListener& listener) { listener.OnPurchaseFailed(product, description.reason); });
  purchaseInProgress = false;
}

// Failures are handled in the form that carries a description; this one only logs.
void IAPManager::OnPurchaseFailed(const Product&, PurchaseFailureReason) { LogError("Should not be called"); }

bool IAPManager::CanRestore() { return *platform::runtimePlatform == RuntimePlatform::Apple; }

void IAPManager::RestoreTransaction() {
  if (!CanRestore()) {
    return LogWarning("{} is not a supported platform for the restore button", EnumName(*platform::runtimePlatform));
  }
  // OnInitialized sets extensionProvider together with storeController, so this test also covers
  // the use of it below.
  if (!InitializationComplete()) return LogWarning("Nothing can be restored before the store has started");
  restoredTransactionCount = 0;
  purchaseRestoring = true;
  Tell(&IPurchaseListener::OnRestorePurchaseBegin);
  extensionProvider->apple.RestoreTransactions({this, &IAPManager::OnTransactionsRestored});
}

void IAPManager::OnTransactionsRestored(bool success, const std::string& message) {
  LogInfo("Transactions restored: {} - {} - {}", Spelled(success), message, restoredTransactionCount);
  // Lowered first, so PurchaseRestoring() is already false in the listeners' callbacks. The count
  // stays readable until the next restore begins.
  purchaseRestoring = false;
  Tell([&](IPurchaseListener& listener) {
    success ? listener.OnRestorePurchaseSuccess(restoredTransactionCount) : listener.OnRestorePurchaseFailed();
  });
}

void IAPManager::OnDeferred(const Product& product) { LogInfo("Purchase deferred: {}", product.definition.id); }

void IAPManager::OnPromotionalPurchase(const Product& product) {
  LogInfo("Attempted promotional purchase: {}", product.definition.id);
  ContinuePromotionalPurchases();
}

// A coroutine: the caller goes on at once, and the store is told to continue after the delay.
Routine IAPManager::ContinuePromotionalPurchases() {
  constexpr int kDelaySeconds = 5;
  LogInfo("Continuing promotional purchases in {} seconds", kDelaySeconds);
  co_await Seconds(kDelaySeconds);
  LogInfo("Continuing promotional purchases now");
  // The pointer is still null if the store has not finished starting by then.
  if (extensionProvider) extensionProvider->apple.ContinuePromotionalPurchases();
}

// Rebuilds the list from the store's current receipts. This invalidates the pointers that
// GetSubscriptionInfo has handed out, so they must not be kept, not even until the game next
// regains focus.
void IAPManager::GetSubscriptionInfos() {
  subscriptions.clear();
  if (!storeController) return;
  for (const Product& product : storeController->Products()) {
    if (product.receipt && IsSubscription(product) && CanCreateSubscriptionManager(*product.receipt)) {
      subscriptions.push_back(platform::Subscriptions::InfoOf(product));
    }
  }
}

const platform::SubscriptionInfo* IAPManager::GetSubscriptionInfo(std::string_view productId) const {
  const auto found = std::ranges::find(subscriptions, productId, &platform::SubscriptionInfo::productId);
  return found == subscriptions.end() ? nullptr : &*found;
}

void IAPManager::UpdateSubscription(const std::string& newProductId, const std::string& oldProductId) {
  LogInfo("Update Subscription from {} to {}", oldProductId, newProductId);
  const Product* oldProduct = GetProduct(oldProductId);
  // Both products must be known to the store. Finding one also proves that it has started, so
  // extensionProvider is set.
  if (!oldProduct || !GetProduct(newProductId)) return;
  platform::Subscriptions::UpdateInGooglePlayStore(*oldProduct, [&](const std::string& currentInfo) {
    LogInfo("Current Production Info {}", currentInfo);
    extensionProvider->googlePlay.UpgradeDowngradeSubscription(oldProductId, newProductId);
  });
}

void IAPManager::OnFocus(bool focused) {
  // A subscription can change while the player is away from the game, so the list is read again on
  // return.
  if (focused) GetSubscriptionInfos();
}

}  // namespace korvel
