#pragma once

#include "platform/store/product.h"

namespace korvel {

using platform::Product;
using platform::PurchaseEvent;
using platform::PurchaseFailureReason;

// A listener that is also an Object is dropped when it is destroyed; any other must remove itself first.
class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;

  virtual void OnPurchaseBegin() = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  // The goods have been granted. A purchase left over from an earlier run completes without having begun. `event` is
  // always null.
  virtual void OnPurchaseCompleted(const Product& product, const PurchaseEvent* event) = 0;
  virtual void OnRestorePurchaseBegin() = 0;
  virtual void OnRestorePurchaseFailed() = 0;
  virtual void OnRestorePurchaseSuccess(int restoredTransactionCount) = 0;
};

}  // namespace korvel
