#pragma once

#include "core/prelude.h"
#include "monetisation/purchases/purchase_listener.h"

namespace korvel {

// A component that listens to purchases while it is enabled.
class BaseIAPPurchaseHandler : public Component, public IPurchaseListener {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnRestorePurchaseBegin() override {}
  void OnRestorePurchaseFailed() override {}
  void OnRestorePurchaseSuccess(int /*restoredTransactionCount*/) override {}

  FIELDS(BaseIAPPurchaseHandler, (Component))
};

}  // namespace korvel
