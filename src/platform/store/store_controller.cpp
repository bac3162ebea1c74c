/*
 * Simulates a purchase service. Its start loads the ledger, matches the game's catalogue against
 * the listings, and reports the transactions still pending. A purchase passes its checks and the
 * checkout sheet, and is written to the ledger before the game hears of it. Both paths end in
 * Report, which attaches a receipt, asks the listener and confirms. Initialize must have set the
 * listener before a purchase begins, as failures go straight to it.
 */
#include "platform/store/store_controller.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/data/assets.h"
#include "engine/data/codec.h"
#include "engine/world_local.h"
#include "platform/overlay.h"
#include "platform/save/save_store.h"

namespace platform {
namespace {

struct Listing {
  ProductMetadata Metadata() const {
    // Whole cents are split for display: 1005 gives the price 10.05 and the text "$10.05", where
    // the two-digit format keeps the zero.
    constexpr int kCentsPerDollar = 100;
    return {title, static_cast<double>(cents) / kCentsPerDollar,
            fmt::format("${}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar), "USD"};
  }

  std::string title;
  int cents = 0;

  FIELDS(Listing, (), title, cents)
};

const std::string& IdOf(const Product& product) { return product.definition.id; }

}  // namespace

void CatalogueBuilder::AddProduct(const std::string& id, ProductType type) {
  if (!id.empty() && std::ranges::count(products, id, &ProductDefinition::id) == 0) products.push_back({id, id, type});
}

StoreController& StoreController::Ins() { return engine::Local<StoreController>(); }

engine::Task<> StoreController::Initialize(engine::Ref<StoreListener> newListener, CatalogueBuilder builder) {
  listener = std::move(newListener);
  catalogue = std::move(builder);
  // Waits a frame, so that the listener is not called while the caller is still inside this call.
  co_await engine::NextFrame();
  if (!script.starts) {
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "The store did not start");
    co_return;
  }
  // Loaded before stocking, which takes the receipts from it.
  ledger = PurchaseLedger::Load();
  StockProducts();
  engine::Guarded("The store's start", [this] { listener->OnInitialized(*this, extensions); });
  // A copy, because reporting a consumable can erase it from the ledger's own list, and the wait
  // below may last many frames.
  std::vector<Transaction> leftovers = ledger.Transactions();
  std::erase_if(leftovers, std::not_fn(&Transaction::pending));
  if (readyForLeftovers && !leftovers.empty()) co_await engine::Until(readyForLeftovers);
  for (const Transaction& transaction : leftovers) Report(transaction);
}

void StoreController::StockProducts() {
  const engine::DataTree& listings = engine::Assets::Load("store/products");
  products.clear();
  // A product without a listing is left out, so buying it later fails as unavailable.
  for (const ProductDefinition& definition : catalogue.products) {
    if (const engine::DataTree* listing = listings.Find(definition.id)) {
      products.push_back({definition, engine::FromTree<Listing>(*listing).Metadata(), true, std::nullopt, ""});
    }
  }
  // Pending and confirmed transactions alike give their product its receipt back.
  for (const Transaction& transaction : ledger.Transactions()) AttachReceipt(transaction);
}

// The pointer leads into the product list and lasts until the next stocking.
const Product* StoreController::WithId(std::string_view productId) const {
  const auto found = std::ranges::find(products, productId, IdOf);
  return found == products.end() ? nullptr : &*found;
}

engine::Task<> StoreController::InitiatePurchase(std::string productId) {
  co_await engine::NextFrame();
  const Product* offered = WithId(productId);
  if (!offered) {
    Product unknown;
    unknown.definition.id = productId;
    co_return Fail(unknown, PurchaseFailureReason::ProductUnavailable, "The store does not sell this");
  }
  // Copied, since the list may be stocked anew while the checkout is open.
  const Product product = *offered;
  if (ledger.HasPending(productId)) {
    co_return Fail(product, PurchaseFailureReason::ExistingPurchasePending, "It is paid and not yet delivered");
  }
  if (!co_await AskAtCheckout(product)) co_return Fail(product, PurchaseFailureReason::UserCancelled, "Cancelled");
  if (!script.acceptsPayment) co_return Fail(product, PurchaseFailureReason::PaymentDeclined, "Declined");

  Transaction transaction;
  try {
    transaction = ledger.Open(productId);
  } catch (const SaveError& error) {
    // Nothing was recorded, so the player is told that the payment failed.
    co_return Fail(product, PurchaseFailureReason::PaymentDeclined, error.what());
  }
  // The transaction is already saved as pending; if the game quits during this pause, the next
  // start reports it.
  co_await engine::RealSeconds(script.reportSeconds);
  Report(transaction);
}

engine::Task<bool> StoreController::AskAtCheckout(Product product) {
  const Overlay sheet("store/checkout");
  sheet.Text("Product").SetTerm(product.metadata.titleTerm);
  sheet.Text("Price").SetText(product.metadata.localizedPriceString);
  // The handlers hold copies that share one result, so either button completes the task awaited
  // below.
  const engine::TaskSource<bool> answer;
  sheet.OnClick("CheckoutBuyButton", [answer] { answer.SetResult(true); });
  sheet.OnClick("CheckoutCloseButton", [answer] { answer.SetResult(false); });
  co_return co_await answer.GetTask();
}

// Returns null if the product is not stocked. For the id "test-x" the receipt names kStoreName as
// "Store" and "test-x" as "Payload".
Product* StoreController::AttachReceipt(const Transaction& transaction) {
  const auto product = std::ranges::find(products, transaction.productId, IdOf);
  if (product == products.end()) return nullptr;
  product->transactionID = transaction.id;
  product->receipt = engine::ToJson(engine::DataTree::MakeMap({{"Store", kStoreName}, {"Payload", transaction.id}}));
  return &*product;
}

// A purchase of something that the game no longer lists stays pending. What the game saves for it is saved with its
// confirmation, so that a crash can neither deliver it twice nor lose it.
void StoreController::Report(const Transaction& transaction) {
  SaveStore::Batch together(SaveStore::Ins(), "a purchase");
  Product* product = AttachReceipt(transaction);
  if (product && listener->ProcessPurchase({*product}) == PurchaseProcessingResult::Complete) {
    const bool consumable = product->definition.type == ProductType::Consumable;
    ledger.Confirm(transaction.id, consumable);
    // A consumable can be bought again, so it keeps no receipt; other types keep theirs as proof
    // of ownership.
    if (consumable) product->receipt.reset();
  }
  // Reached for a pending result too, so what the listener saved meanwhile is kept.
  together.Commit();
}

void StoreController::Fail(const Product& product, PurchaseFailureReason reason, std::string message) const {
  listener->OnPurchaseFailed(product, PurchaseFailureDescription{product.definition.id, reason, std::move(message)});
}

}  // namespace platform
