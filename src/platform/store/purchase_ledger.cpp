/*
 * Keeps the store's transactions as one JSON entry in the save store and rewrites the whole entry
 * on a change. A purchase is opened as pending and confirmed once the game has taken it.
 */
#include "platform/store/purchase_ledger.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/codec.h"
#include "platform/crypto.h"
#include "platform/save/save_store.h"

namespace platform {
namespace {

constexpr std::string_view kIdentifier = "store-ledger";
constexpr std::size_t kIdLength = 16;

}  // namespace

PurchaseLedger PurchaseLedger::Load() {
  SaveStore& store = SaveStore::Ins();
  if (!store.Exists(kIdentifier)) return {};
  try {
    return engine::FromTree<PurchaseLedger>(engine::ParseJson(store.Load(kIdentifier)));
  } catch (const std::runtime_error& error) {
    engine::LogError("The store's ledger cannot be read: {}", error.what());
    store.SetAside(kIdentifier);
    return {};
  }
}

Transaction PurchaseLedger::Open(const std::string& productId) {
  // The change is made on a copy, so a save that throws leaves this ledger without the new
  // transaction.
  PurchaseLedger next = *this;
  next.transactions.push_back({"test-" + SecureRandomId(kIdLength), productId});
  next.Save();  // If this fails, nothing has been bought.
  *this = std::move(next);
  return transactions.back();
}

void PurchaseLedger::Confirm(const std::string& transactionId, bool consumable) {
  const auto found = std::ranges::find(transactions, transactionId, &Transaction::id);
  // An unknown id changes nothing and writes nothing.
  if (found == transactions.end()) return;
  // Set before the erase below, which invalidates the iterator.
  found->pending = false;
  if (consumable) transactions.erase(found);
  Save();
}

bool PurchaseLedger::HasPending(const std::string& productId) const {
  return std::ranges::any_of(transactions, [&](const Transaction& t) { return t.pending && t.productId == productId; });
}

void PurchaseLedger::Save() const { SaveStore::Ins().Save(kIdentifier, engine::ToJson(engine::ToTree(*this))); }

}  // namespace platform
