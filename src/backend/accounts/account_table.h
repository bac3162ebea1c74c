#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;

struct Account {
  std::string id;
  // In lower case. An anonymous account has none.
  std::optional<std::string> email;
  std::string passwordHash;
  bool verified = false;
  std::string displayName;
  std::string photoUrl;
  // Tokens name the generation that they were made in; a new password begins a new one.
  std::int64_t generation = 0;
};

// To be called inside a transaction.
std::optional<Account> FindAccount(Database& database, std::string_view id);
std::optional<Account> FindAccountByEmail(Database& database, std::string_view email);
void SaveAccount(Database& database, const Account& account);

}  // namespace backend
