#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace platform {

struct Transaction {
  std::string id;  // Never given twice, even after the ledger was lost.
  std::string productId;
  bool pending = true;  // Paid, and not yet confirmed by the game.

  FIELDS(Transaction, (), id, productId, pending)
};

// What the store remembers from one run to the next. Every change is written at once.
class PurchaseLedger {
 public:
  // An entry that cannot be read is set aside.
  static PurchaseLedger Load();

  Transaction Open(const std::string& productId);
  // A consumable is forgotten; anything else stays as owned.
  void Confirm(const std::string& transactionId, bool consumable);
  bool HasPending(const std::string& productId) const;
  const std::vector<Transaction>& Transactions() const { return transactions; }

 private:
  void Save() const;

  std::vector<Transaction> transactions;

  FIELDS(PurchaseLedger, (), transactions)
};

}  // namespace platform
