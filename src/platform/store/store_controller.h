#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "platform/store/purchase_ledger.h"
#include "platform/store/store_extensions.h"
#include "platform/store/store_listener.h"

namespace platform {

// The products that a game asks the store for.
struct CatalogueBuilder {
  // An empty id, and one that is there already, is ignored.
  void AddProduct(const std::string& id, ProductType type);

  std::vector<ProductDefinition> products;
  // Of the simulated store's dialog. The test store has only one, and keeps the number.
  int dialogMode = 0;
  engine::Handler<const Product&> applePromotionalPurchaseInterceptor;
};

// Stands in for a store's purchase service. It sells what assets/store/products.yaml lists, through a checkout sheet
// that charges nothing, and needs no network.
class StoreController : public engine::Object {
 public:
  static constexpr const char* kStoreName = "TestStore";

  // How the store behaves. A test changes it.
  struct Script {
    bool starts = true;
    bool acceptsPayment = true;
    // From the payment to its report, in real time.
    float reportSeconds = 0.6f;
  };

  static StoreController& Ins();

  // Tells the listener how it went, and then reports the purchases that earlier runs left pending.
  engine::Task<> Initialize(engine::Ref<StoreListener> newListener, CatalogueBuilder builder);

  const std::vector<Product>& Products() const { return products; }
  const Product* WithId(std::string_view productId) const;
  // Ends in the listener's ProcessPurchase or OnPurchaseFailed.
  engine::Task<> InitiatePurchase(std::string productId);

  // Purchases left over from an earlier run wait for this, if it is set.
  std::function<bool()> readyForLeftovers;
  Script script;
  CatalogueBuilder catalogue;
  ExtensionProvider extensions;

 private:
  void StockProducts();
  Product* AttachReceipt(const Transaction& transaction);
  engine::Task<bool> AskAtCheckout(Product product);
  void Report(const Transaction& transaction);
  void Fail(const Product& product, PurchaseFailureReason reason, std::string message) const;

  engine::Ref<StoreListener> listener;
  std::vector<Product> products;
  PurchaseLedger ledger;
};

}  // namespace platform
