/*
 * Signs and checks the tokens that stand for an account. Both kinds are claims signed with one
 * secret kept in the database, and the audience tells them apart. A check goes through signature
 * and audience first, then the expiry for an id token, and last the account row, whose generation
 * must equal the token's. That last step reads the database, so checking needs a transaction,
 * which Caller opens for itself.
 */
#include "backend/accounts/tokens.h"

#include <fmt/format.h>
#include <sodium.h>

#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/base/json.h"
#include "backend/base/sodium_support.h"
#include "backend/cipher.h"

namespace backend {
namespace {

constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::string_view kRefreshAudience = "refresh";

std::int64_t UnixSeconds(Timestamp time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

// The HMAC reads a fixed number of key bytes whatever the secret's size, which is why the
// constructor insists on the exact length.
std::string Signature(std::string_view text, std::string_view secret) {
  std::string mac(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256(WritableBytes(mac), Bytes(text), text.size(), Bytes(secret));
  return ToBase64(mac, kVariant);
}

std::string Sign(const Json& claims, std::string_view secret) {
  const std::string text = ToBase64(kHeader, kVariant) + '.' + ToBase64(ToText(claims), kVariant);
  return text + '.' + Signature(text, secret);
}

// The header is never read, so a token cannot choose how it is checked.
std::optional<Json> VerifiedClaims(std::string_view token, std::string_view audience, std::string_view secret) {
  const size_t lastDot = token.rfind('.');
  if (lastDot == std::string_view::npos) return std::nullopt;
  const std::string_view text = token.substr(0, lastDot);
  const std::string_view given = token.substr(lastDot + 1);
  const std::string expected = Signature(text, secret);
  // The sizes are compared first because sodium_memcmp reads given.size() bytes from both. Its
  // time does not depend on where the first difference lies, so it does not tell how much of a
  // guess was right.
  if (given.size() != expected.size() || sodium_memcmp(given.data(), expected.data(), given.size()) != 0)
    return std::nullopt;
  // Past the signature check the text is one that Sign made, so the payload after the first dot is
  // expected to decode.
  Json claims = ParseObject(FromBase64(text.substr(text.find('.') + 1), kVariant).value());
  if (TextMember(claims, "aud") != audience) return std::nullopt;
  return claims;
}

Account AccountOfClaims(Database& database, const Json& claims) {
  std::optional<Account> account = FindAccount(database, TextMember(claims, "sub"));
  if (!account) throw Refusal("USER_NOT_FOUND");
  // Raising an account's generation ends its earlier tokens of both kinds at once: one made in
  // generation 2 fails when the row says 3.
  if (account->generation != IntMember(claims, "generation")) throw Refusal("TOKEN_EXPIRED");
  return *std::move(account);
}

// No row gives nullopt, while a row that does not decode still gives a value, so that callers can
// tell a missing secret from a damaged one.
std::optional<std::string> StoredSecret(Database& database) {
  Rows rows = database.Query("SELECT value FROM secrets WHERE name = 'tokens'");
  return rows.Next() ? std::optional(Base64Decode(rows.Text(0)).value_or("")) : std::nullopt;
}

}  // namespace

bool Tokens::IsSecretWhole(Database& database) {
  const std::optional<std::string> secret = StoredSecret(database);
  return !secret || secret->size() == crypto_auth_hmacsha256_KEYBYTES;
}

Tokens::Tokens(Database& database) : database(database) {
  // IGNORE keeps a secret that is already there, and reading the row back returns the one that
  // counts. Replacing it would void the tokens already given out.
  secret = database.Write([&] {
    database.Run("INSERT OR IGNORE INTO secrets VALUES ('tokens', ?)",
                 Base64Encode(SecureRandomBytes(crypto_auth_hmacsha256_KEYBYTES)));
    return StoredSecret(database).value();
  });
  if (secret.size() != crypto_auth_hmacsha256_KEYBYTES)
    throw std::runtime_error("The database's token secret is damaged");
}

std::string Tokens::MakeIdToken(const Grant& grant, Timestamp now) const {
  const Account& account = grant.account;
  Json identities = Json::object();
  if (account.email) identities["email"] = Json::array({*account.email});
  Json claims = {
      {"iss", fmt::format("https://securetoken.google.com/{}", kProjectId)},
      {"aud", kProjectId},
      {"auth_time", UnixSeconds(grant.signedIn)},
      {"user_id", account.id},
      {"sub", account.id},
      {"iat", UnixSeconds(now)},
      {"exp", UnixSeconds(now + kIdTokenLifetime)},
      {"generation", account.generation},
      {"firebase",
       {{"identities", std::move(identities)}, {"sign_in_provider", account.email ? "password" : "anonymous"}}}};
  if (account.email) {
    claims["email"] = *account.email;
    claims["email_verified"] = account.verified;
  }
  return Sign(claims, secret);
}

std::string Tokens::MakeRefreshToken(const Grant& grant) const {
  return Sign({{"aud", kRefreshAudience},
               {"sub", grant.account.id},
               {"generation", grant.account.generation},
               {"auth_time", UnixSeconds(grant.signedIn)}},
              secret);
}

Account Tokens::AccountOfIdToken(std::string_view token, Timestamp now) const {
  const std::optional<Json> claims = VerifiedClaims(token, kProjectId, secret);
  if (!claims) throw Refusal("INVALID_ID_TOKEN");
  // Both sides are whole seconds, rounded down: a token made at 12:00:00.9 holds 13:00:00 and is
  // refused from that second on.
  if (claims->at("exp").get<std::int64_t>() <= UnixSeconds(now)) throw Refusal("TOKEN_EXPIRED");
  return AccountOfClaims(database, *claims);
}

Grant Tokens::GrantOfRefreshToken(std::string_view token, Timestamp now) const {
  const std::optional<Json> claims = VerifiedClaims(token, kRefreshAudience, secret);
  if (!claims) throw Refusal("INVALID_REFRESH_TOKEN");
  // No expiry is checked for a refresh token; it ends with a new generation or when the account is
  // gone.
  const Json* signedIn = FindMember(*claims, "auth_time");
  return {AccountOfClaims(database, *claims),
          signedIn ? Timestamp(std::chrono::seconds(signedIn->get<std::int64_t>())) : now};
}

std::string Tokens::Caller(const Call& call) const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string_view header = call.request.Header("Authorization");
  if (!header.starts_with(kScheme)) throw Refusal(Status::Unauthenticated, "The request has no bearer token");
  try {
    return database.Read([&] { return AccountOfIdToken(header.substr(kScheme.size()), call.now).id; });
  } catch (const Refusal& refusal) {
    // The reason stays the same, but the status becomes 401 in place of the 400 that the token
    // checks give.
    throw Refusal(Status::Unauthenticated, refusal.what());
  }
}

}  // namespace backend
