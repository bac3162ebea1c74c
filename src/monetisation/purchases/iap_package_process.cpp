/*
 * Grants what a purchase bought. ProcessPurchase tracks the sale, then ConsumeProduct resolves the
 * product to a package and a record, and ConsumePackage hands out the rewards and books the
 * purchase in UserStore. A free package enters directly at ConsumePackage, so it passes neither
 * the purchase tracking nor the callbacks.
 */
#include "monetisation/purchases/iap_package_process.h"

#include "economy/shops/user_store.h"
#include "facades/tracking/tracking_manager.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel::IAPPackageProcess {

using platform::PurchaseProcessingResult;

// One of the two callbacks is called in each run: onFailed inside ConsumeProduct, or onCompleted
// here once the goods are granted.
PurchaseProcessingResult ProcessPurchase(const Product& product, std::shared_ptr<InStorePackage> record,
                                         const CompletionCallback& onCompleted, const FailureCallback& onFailed) {
  LogInfo("Granting the purchase of {}", product.definition.id);
  SendTrackingPurchasing(product);
  // `record` is given away here and must not be used afterwards.
  if (!ConsumeProduct(product, std::move(record), onFailed)) return PurchaseProcessingResult::Pending;
  onCompleted(PurchaseProcessingResult::Complete);
  return PurchaseProcessingResult::Complete;
}

void SendTrackingPurchasing(const Product& product) {
  TrackingManager::OnIAPPurchased(product.metadata.localizedPrice, product.metadata.isoCurrencyCode, 1,
                                  product.definition.id, product.transactionID);
}

bool ConsumeProduct(const Product& product, std::shared_ptr<InStorePackage> record, const FailureCallback& onFailed) {
  const std::string& productId = product.definition.id;
  // A given record decides which product id is looked up; the product's own id is used only
  // without one. The package must be found in both cases.
  const auto package = IAPPackageAsset::Ins()->Find(record ? record->AvailableProductId() : productId);
  if (package && !record) record = UserStore::Ins().Find(package->id);
  if (!package || !record) {
    // A package that was found means that its record was the missing part, which picks the first
    // message.
    onFailed(PurchaseFailureReason::ProductUnavailable,
             package ? fmt::format("Can not find In Store Package with product id {} in User Store", productId)
                     : fmt::format("Can not find package with product id {} in IAPPackageAsset", productId));
    return false;
  }
  ConsumePackage(productId, std::move(record), product.definition.type, product.transactionID);
  return true;
}

// `record` must not be null: it is read from the first line on. ConsumeProduct checks this for
// store purchases.
void ConsumePackage(const std::string& productId, std::shared_ptr<InStorePackage> record, platform::ProductType type,
                    std::string transactionId) {
  LogInfo("{} Package: {} - {}", EnumName(type), record->Detail()->name, record->Detail()->ProductId());
  UserStore& store = UserStore::Ins();
  const auto group = store.FindGroup(record->GroupId());
  // Worked out before the record is moved into the store below. In a group with x2FirstBuy, a
  // PurchaseCount of 0 gives a multiplier of 2, and a count of 1 gives 1.
  const bool doubled = group && group->Detail()->x2FirstBuy && record->PurchaseCount() == 0;
  RewardConsumer::ConsumeIAPPackage(productId, *record, doubled ? 2 : 1);
  store.MarkGranted(std::move(transactionId));
  store.UpdateBuyPackage(std::move(record));
  // The cloud's stock and count win at the next start, so they must not lag behind the goods.
  remotedata::RemoteDataManager::Update();
  // Asked after UpdateBuyPackage, so that the total takes in the purchase just made.
  if (store.TotalBuy() == 1) TrackingManager::OnFirstIAPPurchased();
}

}  // namespace korvel::IAPPackageProcess
