#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "backend/accounts/account_table.h"
#include "backend/settings.h"

namespace backend {

struct Call;

inline constexpr std::chrono::seconds kIdTokenLifetime = std::chrono::hours(1);

// Makes and checks signed tokens (JWT, HMAC-SHA-256). An id token goes with each call and expires. A refresh token
// buys new id tokens, and lasts until the password changes: it is all that an anonymous player has to prove who they
// are.
// What a refresh token stands for: an account, and when it signed in.
struct Grant {
  Account account;
  Timestamp signedIn;
};

class Tokens {
 public:
  // True too while there is none yet. To be called inside a transaction.
  static bool IsSecretWhole(Database& database);

  // Makes the secret if the database has none yet.
  explicit Tokens(Database& database);

  // With the claims that the hosted service's clients read.
  std::string MakeIdToken(const Grant& grant, Timestamp now) const;
  std::string MakeRefreshToken(const Grant& grant) const;

  // Inside a transaction. They throw a Refusal, status 400, whose reason is the account service's error code.
  Account AccountOfIdToken(std::string_view token, Timestamp now) const;
  // A token made before they held the time of sign-in gives `now`.
  Grant GrantOfRefreshToken(std::string_view token, Timestamp now) const;

  // Outside a transaction. The account named by the call's bearer token, or a Refusal with status 401.
  std::string Caller(const Call& call) const;

 private:
  Database& database;
  std::string secret;
};

}  // namespace backend
