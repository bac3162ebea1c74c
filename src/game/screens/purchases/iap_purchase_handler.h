#pragma once

#include "monetisation/purchases/base_iap_purchase_handler.h"

namespace brontel {

// What the player sees of a purchase: the cover, then the outcome. Rewards fly only once that has been closed.
class IAPPurchaseHandler : public BaseIAPPurchaseHandler {
 public:
  void OnPurchaseBegin() override;
  void OnPurchaseCompleted(const Product& product, const PurchaseEvent* event) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnRestorePurchaseBegin() override;
  void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
  void OnRestorePurchaseFailed() override;

  FIELDS(IAPPurchaseHandler, (BaseIAPPurchaseHandler))
};

// What follows a completed purchase.
struct IAPRewardsData {
  static void OnPurchased(const Product& product);

  static inline WorldLocal<Handler<const Product&>> OnProductPurchased{Handler<const Product&>(&OnPurchased)};
};

}  // namespace brontel
