#pragma once

#include <string>

#include "platform/store/product.h"

namespace platform {

class StoreController;
struct ExtensionProvider;

// Hears from the purchase service: on the main thread, and never inside a call to the service.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& event) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
  // The older form, which the service no longer uses.
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform
