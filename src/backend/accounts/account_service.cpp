/*
 * Answers the account calls: sign-up, sign-in, profile and password changes, mailed codes and
 * token refresh. Handle picks a private method by the call's path; each reads the JSON request,
 * makes the cheap checks, and throws a Refusal with an error code when one fails. Passwords are
 * hashed outside the database transactions and only after AllowHashing, so the methods that hash
 * check first, hash next, and then save in a Write that looks the account up or checks the address
 * again. Session turns an account into the answer that carries its tokens.
 */
#include "backend/accounts/account_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/base/json.h"
#include "backend/cipher.h"
#include "backend/front/client_address.h"

namespace backend {
namespace {

constexpr size_t kAccountIdLength = 28;
constexpr size_t kMaxEmailLength = 254;
constexpr size_t kMaxProfileTextLength = 2048;
// Sign-ins with a wrong password, new passwords and resets of one account from one client address, a minute: a player
// mistypes a few times, a guesser more. A right password costs none, so a guesser holds back only its own address.
constexpr int kHashesOfAccountFromAddressPerMinute = 10;
// The same from all addresses together: far more, for guessers at many addresses.
constexpr int kHashesOfAccountPerMinute = 100;
// Mails of each purpose to one account, an hour. Past them the answer is the same and no mail goes, so that it says
// nothing, and nobody can fill an inbox or the outbox.
constexpr int kMailsToAccountPerHour = 3;

// Refuses whatever could add a header or a recipient to a mail.
bool FitsMailHeader(unsigned char c) {
  // Only ASCII from '!' to '~' passes, so spaces, line breaks and the bytes of longer UTF-8
  // characters are refused, as are the marks that separate or quote recipients.
  return c > ' ' && c < 0x7F && std::string_view("<>(),;:\"\\").find(c) == std::string_view::npos;
}

// A missing member and an empty one are refused alike. The result is in lower case, so that saving
// and looking up an address agree however it was typed.
std::string EmailOf(const Json& request, std::string_view member) {
  std::string email = OptionalTextMember(request, member).value_or("");
  if (email.empty()) throw Refusal("MISSING_EMAIL");
  const bool shaped = std::ranges::count(email, '@') == 1 && !email.starts_with('@') && !email.ends_with('@');
  if (!shaped || email.size() > kMaxEmailLength || !std::ranges::all_of(email, FitsMailHeader))
    throw Refusal("INVALID_EMAIL");
  // Must follow the check above: tolower is undefined for negative char values, and only ASCII is
  // left here.
  for (char& c : email) c = static_cast<char>(std::tolower(c));
  return email;
}

std::string PasswordOf(const Json& request) {
  std::string password = OptionalTextMember(request, "password").value_or("");
  if (password.empty()) throw Refusal("MISSING_PASSWORD");
  return password;
}

// What the limits by address count the caller by; empty inside the game.
std::string GroupOf(const Call& call) { return AddressGroup(call.request.clientAddress); }

// Take gives a wait only when the limit is used up; the wait travels to the client in the refusal.
void Require(RateLimit& limit, std::string_view key, Timestamp now) {
  if (const auto wait = limit.Take(key, now)) throw Refusal::TryLater(*wait);
}

// Records the share in `shares`, so that the caller can decide after the hash whether it counts,
// by calling Keep.
void Require(TakenShares& shares, RateLimit& limit, std::string key, Timestamp now) {
  if (const auto wait = shares.Take(limit, std::move(key), now)) throw Refusal::TryLater(*wait);
}

// The purpose is part of the key, so verification mails do not use up the resets of the same
// account.
std::string MailKey(MailPurpose purpose, std::string_view account) {
  return fmt::format("{} {}", static_cast<int>(purpose), account);
}

std::string IdTokenOf(const Json& request) { return OptionalTextMember(request, "idToken").value_or(""); }

void UpdateProfile(Account& account, const Json& request) {
  account.displayName = OptionalTextMember(request, "displayName").value_or(account.displayName);
  account.photoUrl = OptionalTextMember(request, "photoUrl").value_or(account.photoUrl);
  // Runs after the new values are set, so deleting an attribute wins over a new text for it in the
  // same request.
  for (const Json& attribute : ArrayMember(request, "deleteAttribute")) {
    if (attribute == "DISPLAY_NAME") account.displayName.clear();
    if (attribute == "PHOTO_URL") account.photoUrl.clear();
  }
  // The longer of the two decides: 2048 bytes pass and 2049 are refused. The callers save only
  // afterwards, so a refused profile is not stored.
  if (std::max(account.displayName.size(), account.photoUrl.size()) > kMaxProfileTextLength)
    throw Refusal("INVALID_PROFILE_ATTRIBUTE");
}

void ReplacePassword(Account& account, std::string hash) {
  // Only replacing a password raises the generation; the first password of an anonymous account
  // leaves it alone.
  if (!account.passwordHash.empty()) ++account.generation;
  account.passwordHash = std::move(hash);
}

Json Describe(const Account& account) {
  Json user = Json::object();
  if (account.email) user["email"] = *account.email;
  if (!account.displayName.empty()) user["displayName"] = account.displayName;
  if (!account.photoUrl.empty()) user["photoUrl"] = account.photoUrl;
  if (account.email) {
    // Copies what is in `user` so far, so the provider entry gets the address, name and photo but
    // not localId or emailVerified, which are added below. An anonymous account has no provider
    // list.
    Json provider = user;
    provider["providerId"] = "password";
    user["providerUserInfo"] = Json::array({provider});
  }
  user["localId"] = account.id;
  user["emailVerified"] = account.verified;
  return user;
}

}  // namespace

AccountService::AccountService(Database& database, const Tokens& tokens, const Settings& settings)
    : database(database),
      tokens(tokens),
      hasher(settings.cheapPasswordHashes, settings.onHashing),
      outbox(database, settings),
      signUps(settings.signUpsPerMinute, std::chrono::minutes(1)),
      costlyCalls(settings.costlyCallsPerMinute, std::chrono::minutes(1)),
      hashesOfAccountFromAddress(kHashesOfAccountFromAddressPerMinute, std::chrono::minutes(1)),
      hashesOfAccount(kHashesOfAccountPerMinute, std::chrono::minutes(1)),
      mailsToAccount(kMailsToAccountPerHour, std::chrono::hours(1)) {}

HttpResponse AccountService::Handle(const Call& call) {
  call.RequireMethod("POST");
  const Json request = ParseObject(call.request.body);
  if (call.path == "signUp") return JsonResponse(SignUp(request, call));
  if (call.path == "signInWithPassword") return JsonResponse(SignInWithPassword(request, call));
  if (call.path == "lookup") return JsonResponse(Lookup(request, call.now));
  if (call.path == "update") return JsonResponse(Update(request, call));
  if (call.path == "sendOobCode") return JsonResponse(SendCode(request, call));
  if (call.path == "resetPassword") return JsonResponse(UseResetCode(request, call));
  if (call.path == "createAuthUri") return JsonResponse(SignInMethods(request));
  // Another provider's token could only be checked by asking that provider.
  if (call.path == "signInWithIdp" || call.path == "signInWithGameCenter") throw Refusal("OPERATION_NOT_ALLOWED");
  // Has to throw, since no answer follows it.
  call.RefusePath();
}

HttpResponse AccountService::RefreshToken(const Call& call) {
  call.RequireMethod("POST");
  const auto field = [&](std::string_view name) {
    // A body that starts with a brace is read as JSON, anything else as a form. A field that is
    // missing reads as empty either way.
    const bool isJson = call.request.body.starts_with('{');
    return (isJson ? OptionalTextMember(ParseObject(call.request.body), name) : call.Form().Find(name)).value_or("");
  };
  if (field("grant_type") != "refresh_token") throw Refusal("INVALID_GRANT_TYPE");
  const std::string token = field("refresh_token");
  // Only a new id token is made; the refresh token goes back to the client unchanged.
  const Grant grant = database.Read([&] { return tokens.GrantOfRefreshToken(token, call.now); });
  const std::string idToken = tokens.MakeIdToken(grant, call.now);
  // The hosted service's answer. The game reads "id_token", the hosted service's clients "access_token".
  return JsonResponse({{"access_token", idToken},
                       {"id_token", idToken},
                       {"refresh_token", token},
                       {"expires_in", std::to_string(kIdTokenLifetime.count())},
                       {"token_type", "Bearer"},
                       {"user_id", grant.account.id},
                       {"project_id", kProjectId}});
}

Account AccountService::VerifyEmail(std::string_view code, Timestamp now) {
  // Spending the code and marking the account share one Write, so that the code is not used up
  // apart from its effect.
  return database.Write([&] {
    Account account = outbox.SpendCode(MailPurpose::VerifyEmail, code, now);
    account.verified = true;
    SaveAccount(database, account);
    return account;
  });
}

Account AccountService::AccountOfResetCode(std::string_view code, Timestamp now) {
  // Only looks the code up, so it can still be spent by ResetPassword afterwards.
  return database.Read([&] { return outbox.AccountOfCode(MailPurpose::ResetPassword, code, now); });
}

Account AccountService::ResetPassword(std::string_view code, std::string_view password, const Call& call) {
  PasswordHasher::RequireStrong(password);
  // The code is checked before any hashing, so a wrong one costs no hash, and it also names the
  // account whose limits apply.
  TakenShares tries = AllowHashing(call, AccountOfResetCode(code, call.now).id);
  const std::string hash = hasher.Hash(GroupOf(call), password);
  // Kept before the Write, so the hash counts against the account even if the code turns out to be
  // spent.
  tries.Keep();
  return database.Write([&] {
    // Spent meanwhile, perhaps.
    Account account = outbox.SpendCode(MailPurpose::ResetPassword, code, call.now);
    ReplacePassword(account, hash);
    account.verified = true;  // The code came by mail.
    SaveAccount(database, account);
    return account;
  });
}

// With an id token, the address and password are linked to that account.
Json AccountService::SignUp(const Json& request, const Call& call) {
  if (FindMember(request, "idToken")) return Update(request, call);
  // Giving just one of the two is not anonymous: it ends in MISSING_EMAIL or MISSING_PASSWORD
  // below.
  const bool anonymous = !FindMember(request, "email") && !FindMember(request, "password");
  const std::string email = anonymous ? "" : EmailOf(request, "email");
  const std::string password = anonymous ? "" : PasswordOf(request);
  if (!anonymous) PasswordHasher::RequireStrong(password);
  // Anonymous sign-ups count here too, as each adds an account to the database.
  if (!call.request.clientAddress.empty()) Require(signUps, GroupOf(call), call.now);
  if (database.IsFull()) throw DatabaseFull();
  // There is no account to name yet, so only the limit of the client's address applies and the
  // returned shares are empty; dropping them loses nothing.
  if (!anonymous) AllowHashing(call, "");
  Account account{.id = SecureRandomId(kAccountIdLength),
                  .passwordHash = anonymous ? "" : hasher.Hash(GroupOf(call), password)};
  // GiveEmail looks for the address in the same Write that saves the account. Apart, two sign-ups
  // could both find it free.
  database.Write([&] {
    if (!anonymous) GiveEmail(account, email);
    SaveAccount(database, account);
  });
  return Session(account, call.now);
}

Json AccountService::SignInWithPassword(const Json& request, const Call& call) {
  const std::string email = EmailOf(request, "email");
  const std::string password = PasswordOf(request);
  const std::optional<Account> account = database.Read([&] { return FindAccountByEmail(database, email); });
  if (!account) throw Refusal("EMAIL_NOT_FOUND");
  // The shares are taken before the password is compared. Once they are used up, even the right
  // password has to wait.
  TakenShares tries = AllowHashing(call, account->id);
  if (!hasher.Matches(GroupOf(call), password, account->passwordHash)) {
    // Only a wrong password keeps the shares; a right one leaves without calling Keep.
    tries.Keep();
    throw Refusal("INVALID_PASSWORD");
  }
  return Session(*account, call.now);
}

Json AccountService::Lookup(const Json& request, Timestamp now) {
  const Account account = database.Read([&] { return tokens.AccountOfIdToken(IdTokenOf(request), now); });
  return {{"users", Json::array({Describe(account)})}};
}

Json AccountService::Update(const Json& request, const Call& call) {
  const Timestamp now = call.now;
  // A code from a mail stands in for the id token, and the other members of the request are then
  // ignored.
  if (const auto code = OptionalTextMember(request, "oobCode")) return Describe(VerifyEmail(*code, now));
  std::string hash;
  // Everything in this block comes before the Write, so that the slow hash holds up no
  // transaction.
  if (FindMember(request, "password")) {
    const std::string password = PasswordOf(request);
    PasswordHasher::RequireStrong(password);
    const Account account = database.Read([&] { return tokens.AccountOfIdToken(IdTokenOf(request), now); });
    // The same rule is checked again below; here it spares the hash for an account that would end
    // up without an address.
    if (!account.email && !FindMember(request, "email")) throw Refusal("MISSING_EMAIL");
    TakenShares tries = AllowHashing(call, account.id);
    hash = hasher.Hash(GroupOf(call), password);
    tries.Keep();
  }
  return database.Write([&] {
    // Read again rather than reused, since the account may have changed during the hashing.
    Account account = tokens.AccountOfIdToken(IdTokenOf(request), now);
    if (FindMember(request, "email")) GiveEmail(account, EmailOf(request, "email"));
    if (!hash.empty()) ReplacePassword(account, hash);
    // An address and a password come together: an anonymous account has to send both at once,
    // while one that has both may change its password alone. Sending an address for an account
    // that has one is refused by GiveEmail.
    if (account.email && account.passwordHash.empty()) throw Refusal("MISSING_PASSWORD");
    if (!account.email && !hash.empty()) throw Refusal("MISSING_EMAIL");
    UpdateProfile(account, request);
    SaveAccount(database, account);
    // A refresh token outlives the id token that asked, so only a new password earns one.
    return hash.empty() ? Describe(account) : Session(account, now);
  });
}

Json AccountService::SendCode(const Json& request, const Call& call) {
  const std::string type = TextMember(request, "requestType");
  if (type != "VERIFY_EMAIL" && type != "PASSWORD_RESET") throw Refusal("INVALID_REQ_TYPE");
  const MailPurpose purpose = type == "VERIFY_EMAIL" ? MailPurpose::VerifyEmail : MailPurpose::ResetPassword;
  // A verification mail goes to the address of the id token's account, so the request's own
  // address is not read.
  const std::string email = purpose == MailPurpose::VerifyEmail ? "" : EmailOf(request, "email");
  const bool fromGame = call.request.clientAddress.empty();
  if (!fromGame) Require(costlyCalls, GroupOf(call), call.now);
  return database.Write([&]() -> Json {
    const std::optional<Account> account = purpose == MailPurpose::VerifyEmail
                                               ? tokens.AccountOfIdToken(IdTokenOf(request), call.now)
                                               : FindAccountByEmail(database, email);
    if (!account) throw Refusal("EMAIL_NOT_FOUND");
    if (!account->email) throw Refusal("MISSING_EMAIL");
    // Take gives nothing while shares are left, so the first three mails of a purpose within the
    // hour go out and a fourth does not. A call from the game stops at the first condition and
    // takes no share.
    if (fromGame || !mailsToAccount.Take(MailKey(purpose, account->id), call.now))
      outbox.Send(purpose, *account, call.now);
    return {{"email", *account->email}};
  });
}

// Without a new password, only checks the code.
Json AccountService::UseResetCode(const Json& request, const Call& call) {
  const std::string code = TextMember(request, "oobCode");
  const auto password = OptionalTextMember(request, "newPassword");
  // An empty newPassword still counts as given, so it goes to the strength check instead of
  // passing for a mere look at the code.
  const Account account = password ? ResetPassword(code, *password, call) : AccountOfResetCode(code, call.now);
  // The address is there, because SendCode refuses an account without one before any code is sent.
  return {{"email", account.email.value()}, {"requestType", "PASSWORD_RESET"}};
}

Json AccountService::SignInMethods(const Json& request) {
  const std::string email = EmailOf(request, "identifier");
  const bool registered = database.Read([&] { return FindAccountByEmail(database, email).has_value(); });
  // An unknown address is no refusal here: the answer says so and its lists are empty.
  const Json methods = registered ? Json::array({"password"}) : Json::array();
  return {{"registered", registered}, {"signinMethods", methods}, {"allProviders", methods}};
}

TakenShares AccountService::AllowHashing(const Call& call, std::string_view account) {
  TakenShares tries;
  if (call.request.clientAddress.empty()) return tries;
  const std::string group = GroupOf(call);
  // Not among the returned shares, so this one stays used even when the password proves right.
  Require(costlyCalls, group, call.now);
  if (account.empty()) return tries;
  // The narrower limit comes first, so an address that has used up its own ten takes nothing from
  // the hundred that all addresses share for the account.
  Require(tries, hashesOfAccountFromAddress, fmt::format("{} {}", account, group), call.now);
  Require(tries, hashesOfAccount, std::string(account), call.now);
  return tries;
}

// Call it inside a Write and save the account afterwards: it only checks that the address is free
// and sets it on the copy in hand.
void AccountService::GiveEmail(Account& account, const std::string& email) {
  if (account.email) throw Refusal("PROVIDER_ALREADY_LINKED");
  if (FindAccountByEmail(database, email)) throw Refusal("EMAIL_EXISTS");
  account.email = email;
}

Json AccountService::Session(const Account& account, Timestamp now) const {
  Json session = Describe(account);
  // Both tokens come from the same grant, so the account has to be in its final state here: after
  // a password change, it already carries the new generation.
  const Grant grant{account, now};
  session["idToken"] = tokens.MakeIdToken(grant, now);
  session["refreshToken"] = tokens.MakeRefreshToken(grant);
  session["expiresIn"] = std::to_string(kIdTokenLifetime.count());
  return session;
}

}  // namespace backend
