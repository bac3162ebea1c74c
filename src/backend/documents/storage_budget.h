#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;

// What the documents that one account has written may take together, in each of two pools: its own, under
// `Users/ID`, and the profiles and matches that it wrote, which others read. A player's own stay writable however
// many matches it has recorded. The game needs well under 1 MiB.
inline constexpr std::int64_t kStorageBudgetBytes = 4 << 20;

enum class StoragePool { Own, Shared };

// A document's claim on its writer's budget. Counts what the row holds besides its fields.
struct Charge {
  // Empty: nobody's, like the rivals that a database starts with.
  std::string account;
  StoragePool pool = StoragePool::Own;
  std::int64_t bytes = 0;
};

// To be called inside the write that replaces `before` by `after`, either of which may be absent. Throws a Refusal if
// `after` would take its account past the budget; a write that spends no more than it frees is never refused.
void MoveCharge(Database& database, const std::optional<Charge>& before, const std::optional<Charge>& after);

// What the account's documents of that pool take, in bytes.
std::int64_t StorageUsed(Database& database, std::string_view account, StoragePool pool);

}  // namespace backend
