#pragma once

#include <functional>
#include <memory>
#include <string>

#include "monetisation/purchases/purchase_listener.h"

namespace korvel {

class InStorePackage;

// Turns a purchase into goods. Without a record, the product's id finds one.
namespace IAPPackageProcess {

using CompletionCallback = std::function<void(platform::PurchaseProcessingResult)>;
using FailureCallback = std::function<void(PurchaseFailureReason, const std::string&)>;

// A purchase that cannot be granted stays pending with the store.
platform::PurchaseProcessingResult ProcessPurchase(const Product& product, std::shared_ptr<InStorePackage> record,
                                                   const CompletionCallback& onCompleted,
                                                   const FailureCallback& onFailed);
void SendTrackingPurchasing(const Product& product);
bool ConsumeProduct(const Product& product, std::shared_ptr<InStorePackage> record, const FailureCallback& onFailed);
// Also for free packages, which count as purchases.
void ConsumePackage(const std::string& productId, std::shared_ptr<InStorePackage> record, platform::ProductType type,
                    std::string transactionId = "");

}  // namespace IAPPackageProcess
}  // namespace korvel
