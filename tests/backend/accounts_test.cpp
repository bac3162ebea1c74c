/*
 * Tests the accounts of the back end through its HTTP interface, along with the ciphers it uses.
 * The client sends requests to a router whose database and outgoing mail lie in a temporary
 * folder, so a test can restart the server, read a mailed code or search the stored file. Time is
 * the fixture's own variable, which tests move forward to make tokens and codes expire. Signing up
 * yields an id token for calls and a refresh token from which new id tokens are made.
 */
#include <sodium.h>

#include <regex>

#include "backend/base/sodium_support.h"
#include "backend/cipher.h"
#include "backend/fixture.h"
#include "engine/base/files.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

class Accounts : public BackendTest {
 protected:
  // The address has capitals on purpose. Other tests expect or use it in lower case, so the server
  // must treat both spellings as one account.
  static Json Credentials(const std::string& password = "first-secret") {
    return {{"email", "Ann@Example.org"}, {"password", password}};
  }

  // Mails are numbered from 1 in files of six digits, so the first is "000001.txt". The pattern
  // needs one group, whose text is returned; as a dot does not match a line break, "(.*)" ends
  // with its line. Without a match the test fails and the result is empty.
  std::string FromMail(int number, const std::string& pattern) const {
    const std::string mail = engine::ReadFile(folder.Path() / "outbox" / fmt::format("{:06}.txt", number)).value();
    std::smatch match;
    EXPECT_TRUE(std::regex_search(mail, match, std::regex(pattern))) << mail;
    return match[1];
  }

  Reply Lookup(const std::string& token) const { return client.Accounts("lookup", {{"idToken", token}}); }

  // The token address takes a form, whereas the account actions take JSON.
  Reply Refresh(const std::string& token) const {
    return client.Post("/securetoken.googleapis.com/v1/token",
                       EncodeForm({{"grant_type", "refresh_token"}, {"refresh_token", token}}));
  }
};

TEST_F(Accounts, TokensSurviveARestartExpireAndAreRefreshed) {
  User user = client.SignUp();
  // The token was issued before the restart, so the server must keep what it checks tokens with on
  // disk.
  Restart();
  EXPECT_EQ(client.Call(user, "arena-get", nullptr).status, 200);

  // Exactly one hour after the sign-up the token no longer counts, so the limit itself is already
  // too late. The refresh token outlives it and leads back to the same user.
  now += 1h;
  EXPECT_EQ(client.Call(user, "arena-get", nullptr).status, 401);
  EXPECT_EQ(Lookup(user.token).Reason(), "TOKEN_EXPIRED");
  user.token = Refresh(user.refreshToken).Parsed()["id_token"];
  EXPECT_EQ(Lookup(user.token).Parsed()["users"][0]["localId"], user.id);
}

// What the hosted service's clients read of an id token, which they decode without checking it.
Json Claims(const std::string& token) {
  // Takes the part between the first and the last dot, which holds the claims in URL-safe base64
  // without padding. The signature is not looked at.
  const size_t start = token.find('.') + 1;
  return Json::parse(
      FromBase64(token.substr(start, token.rfind('.') - start), sodium_base64_VARIANT_URLSAFE_NO_PADDING).value());
}

TEST_F(Accounts, IdTokensCarryTheStandardClaimsAndKeepTheTimeOfSignInWhenRefreshed) {
  const auto seconds = [](Timestamp time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  };
  const Timestamp signedUp = now;
  const User ann = client.SignUp(Credentials());
  const User anonymous = client.SignUp();
  // Two hours are more than an id token lasts, so this also shows that refreshing does not need a
  // valid one.
  now += 2h;
  const Json refreshed = Refresh(ann.refreshToken).Parsed();
  EXPECT_EQ(refreshed["access_token"], refreshed["id_token"]);
  // Refreshing returns the same refresh token, so a client may keep the one it has. The lifetime
  // below is text, not a number.
  EXPECT_EQ(refreshed["refresh_token"], ann.refreshToken);
  EXPECT_EQ(refreshed["expires_in"], "3600");
  EXPECT_EQ(refreshed["token_type"], "Bearer");
  EXPECT_EQ(refreshed["user_id"], ann.id);
  EXPECT_EQ(refreshed["project_id"], "brontel");

  // The first and the refreshed token must agree in all of these claims. In particular auth_time
  // stays at the sign-up, while the time of issue, checked after the loop, moves on by two hours.
  for (const Json& claims : {Claims(ann.token), Claims(refreshed["id_token"])}) {
    EXPECT_EQ(claims["iss"], "https://securetoken.google.com/brontel");
    EXPECT_EQ(claims["aud"], "brontel");
    EXPECT_EQ(claims["sub"], ann.id);
    EXPECT_EQ(claims["user_id"], ann.id);
    EXPECT_EQ(claims["auth_time"], seconds(signedUp));
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 3600);
    EXPECT_EQ(claims["email"], "ann@example.org");
    EXPECT_EQ(claims["email_verified"], false);
    EXPECT_EQ(claims["firebase"],
              Json::parse(R"({"identities":{"email":["ann@example.org"]},"sign_in_provider":"password"})"));
  }
  EXPECT_EQ(Claims(refreshed["id_token"])["iat"], seconds(now));
  const Json bare = Claims(anonymous.token);
  EXPECT_EQ(bare["firebase"], Json::parse(R"({"identities":{},"sign_in_provider":"anonymous"})"));
  // An anonymous user's token leaves the address claims out altogether instead of giving them
  // empty values.
  EXPECT_FALSE(bare.contains("email") || bare.contains("email_verified"));
}

TEST_F(Accounts, ForgedTokensAreRefused) {
  const User ann = client.SignUp();
  const User bob = client.SignUp();
  const TemporaryFolder otherFolder;
  // A second server with its own folder has its own key. Its token is well formed and correctly
  // signed, but not by the server under test. The folder is declared first so that it outlives the
  // router.
  Router other({.dataFolder = otherFolder.Path()});
  const User stranger = Client([&](const HttpRequest& request) { return other.Handle(request); }).SignUp();
  // Header and claims with the final dot kept, so the signature is empty. The second token of the
  // list puts another user's valid signature behind them.
  const std::string unsignedPart = ann.token.substr(0, ann.token.rfind('.') + 1);

  for (const std::string& token : {unsignedPart, unsignedPart + bob.token.substr(bob.token.rfind('.') + 1),
                                   ann.refreshToken, stranger.token, std::string("..")}) {
    EXPECT_EQ(Lookup(token).Reason(), "INVALID_ID_TOKEN") << token;
    EXPECT_EQ(client.Get(kDocuments + "/User-Profiles", {.token = token}).status, 401) << token;
  }
  // The two kinds of token are not interchangeable: a refresh token was refused as an id token
  // above, and an id token cannot be refreshed.
  EXPECT_EQ(Refresh(ann.token).Reason(), "INVALID_REFRESH_TOKEN");
}

TEST_F(Accounts, RefusalsCarryTheirCodes) {
  // The one account that exists during the table. The sign-ups for the second address are all
  // refused, which is why the later rows still find no such user.
  client.SignUp(Credentials());
  const std::tuple<std::string, Json, std::string> cases[] = {
      {"signUp", {{"email", "ann@example.org"}, {"password", "another-one"}}, "EMAIL_EXISTS"},
      {"signUp", {{"email", "bob@example.org"}, {"password", "short"}}, "WEAK_PASSWORD"},
      {"signUp", {{"email", "bob@example.org"}}, "MISSING_PASSWORD"},
      {"signUp", {{"email", "bob@example.org\nBcc: x"}, {"password", "long-enough"}}, "INVALID_EMAIL"},
      {"signInWithPassword", Credentials("wrong-secret"), "INVALID_PASSWORD"},
      {"signInWithPassword", {{"email", "bob@example.org"}, {"password", "long-enough"}}, "EMAIL_NOT_FOUND"},
      {"sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "bob@example.org"}}, "EMAIL_NOT_FOUND"},
      {"signInWithIdp", {{"postBody", "id_token=x&providerId=google.com"}}, "OPERATION_NOT_ALLOWED"},
  };
  // Compares the start alone, because a code may be followed by an explanation.
  for (const auto& [action, request, code] : cases)
    EXPECT_THAT(client.Accounts(action, request).Reason(), StartsWith(code));
}

TEST_F(Accounts, TheLinkInTheMailVerifiesTheAddressOnce) {
  const User user = client.SignUp(Credentials());
  client.Accounts("sendOobCode", {{"requestType", "VERIFY_EMAIL"}, {"idToken", user.token}});
  EXPECT_EQ(FromMail(1, "To: (.*)"), "ann@example.org");
  EXPECT_EQ(Lookup(user.token).Parsed()["users"][0]["emailVerified"], false);
  // A code is bound to its purpose: the one for verifying an address cannot set a password. The
  // refused attempt must not use it up either, since the link with the same code still has to work
  // below.
  const Json misuse = {{"oobCode", FromMail(1, "Code: (.*)")}, {"newPassword", "taken-over"}};
  EXPECT_EQ(client.Accounts("resetPassword", misuse).Reason(), "INVALID_OOB_CODE");

  // The pattern leaves the server's address out, because the client expects a path.
  const std::string link = FromMail(1, "http://127.0.0.1:8890(.*)");
  EXPECT_EQ(client.Get(link).status, 200);
  EXPECT_EQ(Lookup(user.token).Parsed()["users"][0]["emailVerified"], true);
  // The first visit used the code up, so opening the link again is an error.
  EXPECT_EQ(client.Get(link).status, 400);
}

TEST_F(Accounts, AResetReplacesThePasswordAndEndsOldSessions) {
  const User user = client.SignUp(Credentials());
  const Json ask = {{"requestType", "PASSWORD_RESET"}, {"email", "ann@example.org"}};
  client.Accounts("sendOobCode", ask);
  // A reset code lasts less than or exactly an hour; at the full hour it is already refused.
  now += 1h;
  EXPECT_EQ(client.Accounts("resetPassword", {{"oobCode", FromMail(1, "Code: (.*)")}}).Reason(), "EXPIRED_OOB_CODE");

  client.Accounts("sendOobCode", ask);
  // The second request wrote a second mail, so its link is in number 2.
  const std::string link = FromMail(2, "8890(.*)");
  // Opening the link shows a form and changes nothing. The code is used when the form is posted,
  // so a program that merely follows links cannot spend it.
  EXPECT_THAT(client.Get(link).body, HasSubstr("<form"));
  EXPECT_EQ(client.Post(link, "password=second-secret").status, 200);
  EXPECT_EQ(client.Accounts("signInWithPassword", Credentials()).Reason(), "INVALID_PASSWORD");
  EXPECT_EQ(client.Accounts("signInWithPassword", Credentials("second-secret")).Parsed()["localId"], user.id);
  // The refresh token dates from before the reset and ends with the old password, so other devices
  // have to sign in again. The account and its id remain.
  EXPECT_EQ(Refresh(user.refreshToken).Reason(), "TOKEN_EXPIRED");
}

TEST_F(Accounts, AnAnonymousAccountCanBeGivenAnAddressAndAName) {
  const User user = client.SignUp();
  // The id token tells the server which account to extend. Without it the address would not be
  // tied to the anonymous user, whose id has to stay the same.
  Json link = Credentials();
  link["idToken"] = user.token;
  link["displayName"] = "Ann";
  ASSERT_EQ(client.Accounts("update", link).status, 200);

  const Json session = client.Accounts("signInWithPassword", Credentials()).Parsed();
  EXPECT_EQ(session["localId"], user.id);
  EXPECT_EQ(session["displayName"], "Ann");
  EXPECT_EQ(session["providerUserInfo"][0]["providerId"], "password");
  EXPECT_EQ(client.Accounts("createAuthUri", {{"identifier", "ann@example.org"}}).Parsed()["signinMethods"],
            Json::array({"password"}));
}

TEST_F(Accounts, TheDatabaseIsPrivateAndHoldsNoPasswordOrCode) {
  // The tests otherwise allow cheap hashes to save time. Here the real cost is wanted, and the
  // restart makes the server take up the changed setting.
  settings.cheapPasswordHashes = false;
  Restart();
  const User user = client.SignUp(Credentials());
  client.Accounts("sendOobCode", {{"requestType", "VERIFY_EMAIL"}, {"idToken", user.token}});
  // Ends the server before its file is read, so that the database is closed and its contents are
  // written out.
  router.reset();

  using std::filesystem::perms;
  const std::filesystem::path file = folder.Path() / "backend.sqlite";
  EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
  const std::string stored = engine::ReadFile(file).value();
  EXPECT_TRUE(stored.find("$argon2id$v=19$m=65536") != std::string::npos);
  // None of these may be found in the file as plain text: the password, the mailed code and the
  // refresh token.
  for (const std::string& secret : {std::string("first-secret"), FromMail(1, "Code: (.*)"), user.refreshToken}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

TEST(Cipher, MatchesKnownAnswersAndRefusesOtherKeys) {
  // Fixed answers reveal a change that encryption and decryption would share and that a round trip
  // could not show.
  EXPECT_EQ(Base64Encode(XxteaEncrypt(R"({"score":"10"})", kDefaultLeaderboardKey)), "pH9EYRfPZaRSh+0WKG7J1gSeO9I=");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The cipher works on words of four bytes, so lengths from 1 to 9 cover whole words and each
  // possible remainder. The repeated byte is not valid UTF-8, which shows that the text is treated
  // as plain bytes.
  for (size_t length = 1; length <= 9; ++length) {
    const std::string text(length, '\xE9');
    // Just the first sixteen bytes of a key count, so the long key equals "sixteen bytes: 1". A
    // key that differs in the sixteenth byte must give no result instead of garbled text.
    const std::string cipher = XxteaEncrypt(text, "sixteen bytes: 1 and the rest is cut");
    EXPECT_EQ(XxteaDecrypt(cipher, "sixteen bytes: 1"), text);
    EXPECT_EQ(XxteaDecrypt(cipher, "sixteen bytes: 2"), std::nullopt);
  }
}

}  // namespace
}  // namespace backend::test
