/*
 * Loads accounts by id or e-mail address through one shared row reader, and saves them with an
 * insert that turns into an update when the id exists.
 */
#include "backend/accounts/account_table.h"

#include "backend/base/database.h"

namespace backend {
namespace {

// Columns are read by position, so SELECT * and the INSERT without column names below both rest on
// the table's order: id, email, password_hash, verified, display_name, photo_url, generation. A
// new or moved column has to be changed in both places.
std::optional<Account> ReadAccount(Rows rows) {
  if (!rows.Next()) return std::nullopt;
  return Account{.id = rows.Text(0),
                 .email = rows.IsNull(1) ? std::nullopt : std::optional(rows.Text(1)),
                 .passwordHash = rows.Text(2),
                 .verified = rows.Integer(3) != 0,
                 .displayName = rows.Text(4),
                 .photoUrl = rows.Text(5),
                 .generation = rows.Integer(6)};
}

}  // namespace

std::optional<Account> FindAccount(Database& database, std::string_view id) {
  return ReadAccount(database.Query("SELECT * FROM accounts WHERE id = ?", id));
}

std::optional<Account> FindAccountByEmail(Database& database, std::string_view email) {
  return ReadAccount(database.Query("SELECT * FROM accounts WHERE email = ?", email));
}

void SaveAccount(Database& database, const Account& account) {
  database.Run(
      "INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (id) DO UPDATE SET "
      "email = ?2, password_hash = ?3, verified = ?4, display_name = ?5, photo_url = ?6, generation = ?7",
      account.id, account.email, account.passwordHash, account.verified, account.displayName, account.photoUrl,
      account.generation);
  // Any match recorded under the id before the account was made is a player's from now on.
  database.Run("UPDATE documents SET of_player = 1 WHERE match_user = ? AND of_player = 0", account.id);
}

}  // namespace backend
