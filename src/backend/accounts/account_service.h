#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/accounts/outbox.h"
#include "backend/accounts/password_hasher.h"
#include "backend/accounts/rate_limit.h"
#include "backend/accounts/tokens.h"
#include "backend/http.h"

namespace backend {

// Anonymous and e-mail accounts. The reason of a refusal is an error code that clients match, such as EMAIL_EXISTS.
class AccountService {
 public:
  AccountService(Database& database, const Tokens& tokens, const Settings& settings);

  // The call's path is what follows "accounts:".
  HttpResponse Handle(const Call& call);
  HttpResponse RefreshToken(const Call& call);

  // What the codes in mails do.
  Account VerifyEmail(std::string_view code, Timestamp now);
  Account AccountOfResetCode(std::string_view code, Timestamp now);
  Account ResetPassword(std::string_view code, std::string_view password, const Call& call);

 private:
  using Json = nlohmann::json;

  Json SignUp(const Json& request, const Call& call);
  Json SignInWithPassword(const Json& request, const Call& call);
  Json Lookup(const Json& request, Timestamp now);
  Json Update(const Json& request, const Call& call);
  Json SendCode(const Json& request, const Call& call);
  Json UseResetCode(const Json& request, const Call& call);
  Json SignInMethods(const Json& request);

  // Before a password is hashed for the call, once every cheaper check has passed. Throws a Refusal past the limits of
  // the client's address and of the account, if one is named; gives the account's shares, to be kept if the hash
  // counts against it.
  TakenShares AllowHashing(const Call& call, std::string_view account);
  void GiveEmail(Account& account, const std::string& email);
  Json Session(const Account& account, Timestamp now) const;

  Database& database;
  const Tokens& tokens;
  PasswordHasher hasher;
  Outbox outbox;
  // By client address. A caller inside the game has none, and none of these limits.
  RateLimit signUps;
  RateLimit costlyCalls;
  // By account and client address.
  RateLimit hashesOfAccountFromAddress;
  // By account, whichever addresses the calls come from.
  RateLimit hashesOfAccount;
  RateLimit mailsToAccount;
};

}  // namespace backend
