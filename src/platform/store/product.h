/*
 * Plain records that the store, its ledger and the game's listener exchange: what is on sale, how
 * it is priced, what a purchase left behind, and why a purchase or the store's start failed.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/store/product_type.h"

namespace platform {

struct ProductDefinition {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string titleTerm;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  // JSON with "Store" and "Payload".
  std::optional<std::string> receipt;
  // Empty until a receipt is first attached. It stays when a consumable's receipt is cleared, so
  // the receipt, not this id, shows whether something is held.
  std::string transactionID;
};

struct PurchaseEvent {
  Product purchasedProduct;
};

// The store reports a pending purchase again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason { ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined };
ENUM_NAMES(PurchaseFailureReason, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined)

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::ProductUnavailable;
  std::string message;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
ENUM_NAMES(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)

}  // namespace platform
