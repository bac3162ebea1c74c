#include "backend/documents/storage_budget.h"

#include <fmt/format.h>

#include "backend/base/database.h"
#include "backend/base/refusal.h"

namespace backend {
namespace {

std::int64_t NumberOf(StoragePool pool) { return pool == StoragePool::Own ? 0 : 1; }

void Spend(Database& database, const Charge& charge) {
  if (charge.account.empty()) return;
  database.Run(
      "INSERT INTO storage_use VALUES (?1, ?2, ?3) ON CONFLICT (account, pool) DO UPDATE SET bytes = bytes + ?3",
      charge.account, NumberOf(charge.pool), charge.bytes);
}

void GiveBack(Database& database, const Charge& charge) {
  if (charge.account.empty()) return;
  database.Run("UPDATE storage_use SET bytes = max(0, bytes - ?3) WHERE account = ?1 AND pool = ?2", charge.account,
               NumberOf(charge.pool), charge.bytes);
  database.Run("DELETE FROM storage_use WHERE account = ? AND pool = ? AND bytes = 0", charge.account,
               NumberOf(charge.pool));
}

}  // namespace

void MoveCharge(Database& database, const std::optional<Charge>& before, const std::optional<Charge>& after) {
  if (after && !after->account.empty()) {
    const bool samePurse = before && before->account == after->account && before->pool == after->pool;
    const std::int64_t freed = samePurse ? before->bytes : 0;
    const std::int64_t used = StorageUsed(database, after->account, after->pool) - freed + after->bytes;
    if (after->bytes > freed && used > kStorageBudgetBytes) {
      throw Refusal(fmt::format("The account's {} would take more than their storage budget of {} MiB",
                                after->pool == StoragePool::Own ? "documents" : "profiles and matches",
                                kStorageBudgetBytes >> 20));
    }
  }
  if (before) GiveBack(database, *before);
  if (after) Spend(database, *after);
}

std::int64_t StorageUsed(Database& database, std::string_view account, StoragePool pool) {
  return database.Integer("SELECT bytes FROM storage_use WHERE account = ? AND pool = ?", account, NumberOf(pool))
      .value_or(0);
}

}  // namespace backend
