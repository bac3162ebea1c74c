#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/accounts/outbox.h"
#include "backend/accounts/password_hasher.h"
#include "backend/accounts/sign_up_limit.h"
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
  Account ResetPassword(std::string_view code, std::string_view password, Timestamp now);

 private:
  using Json = nlohmann::json;

  Json SignUp(const Json& request, Timestamp now, std::string_view clientAddress);
  Json SignInWithPassword(const Json& request, Timestamp now);
  Json Lookup(const Json& request, Timestamp now);
  Json Update(const Json& request, Timestamp now);
  Json SendCode(const Json& request, Timestamp now);
  Json UseResetCode(const Json& request, Timestamp now);
  Json SignInMethods(const Json& request);

  void GiveEmail(Account& account, const std::string& email);
  Json Session(const Account& account, Timestamp now) const;

  Database& database;
  const Tokens& tokens;
  PasswordHasher hasher;
  Outbox outbox;
  SignUpLimit signUps;
};

}  // namespace backend
