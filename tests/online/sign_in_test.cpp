/*
 * Calls the sign-in functions without a screen and checks what an attempt ends in. The fixture
 * turns the success, failure and link failure events into words in one list, such as "failed 25".
 * EventsOf awaits a task and empties that list, so an event too many or too few shows up as a
 * wrong list, and nothing is left over for the next attempt. The device's Google and Apple
 * sign-ins give what a test has set on them beforehand.
 */
#include "engine/data/preferences.h"
#include "online/auth/authenticate.h"
#include "online/auth/cloud_function_helper.h"
#include "online/auth/sign_in_with_apple_helper.h"
#include "online/online_test.h"
#include "platform/device/google_sign_in.h"

namespace korvel {
namespace {

namespace Auth = platform::Auth;
using platform::AppleSignIn;
using testing::ElementsAre;

class SigningIn : public OnlineTest {
 protected:
  SigningIn() {
    Authenticate::authenticateSuccess->Add([this](const CloudUser&) { events.push_back("in"); });
    Authenticate::authenticateFailed->Add(
        [this](AuthError code) { events.push_back(fmt::format("failed {}", static_cast<int>(code))); });
    Authenticate::linkAccountFailed->Add(
        [this](AuthError code) { events.push_back(fmt::format("unlinked {}", static_cast<int>(code))); });
  }

  std::vector<std::string> EventsOf(const Task<>& task) {
    Await(task);
    return std::exchange(events, {});
  }

  std::vector<std::string> events;
};

TEST_F(SigningIn, EveryProviderEndsInExactlyOneEvent) {
  using enum AuthType;
  // This device has none of them: each gives no credential. Only Facebook has no way to be asked at all.
  for (const AuthType absent : {Google, PlayGames, Apple, GameCenter}) {
    EXPECT_THAT(EventsOf(Authenticate::Login(absent)), ElementsAre("failed 0")) << EnumName(absent);
  }
  EXPECT_THAT(warnings, testing::Contains("GetGoogleCredential - ApiNotConnected - Google Sign-In is not available on "
                                          "this device"));
  EXPECT_THAT(EventsOf(Authenticate::Login(Facebook)), ElementsAre("failed 25"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Credential of Facebook is not avaiable"));

  // The device gives a credential, which this back end cannot check.
  platform::GoogleSignIn::Ins().account = {"ann@example.org", "token"};
  EXPECT_THAT(EventsOf(Authenticate::Login(Google)), ElementsAre("failed 5"));
  // The address from the credential is kept although the sign-in failed.
  EXPECT_EQ(Authenticate::LinkingEmail(), "ann@example.org");

  SetNetworkUp(false);
  EXPECT_THAT(EventsOf(Authenticate::Login(Anonymous)), ElementsAre("failed 2"));
  SetNetworkUp(true);
  // This listener runs after the one from the constructor, which has noted "in" by then. Its
  // exception leaves through the task and must not be taken for a failed sign-in, which would add
  // a second event.
  Authenticate::authenticateSuccess->Add([](const CloudUser&) { throw std::runtime_error("a faulty listener"); });
  EXPECT_THROW(Await(Authenticate::Login(Anonymous)), std::runtime_error);
  EXPECT_THAT(events, ElementsAre("in"));
}

TEST_F(SigningIn, AnUnverifiedUserFailsAndYetStaysSignedIn) {
  Await(Authenticate::CreateUserWithEmailAndPassword("ann@example.org", "secret"));
  Authenticate::Logout();
  EXPECT_THAT(EventsOf(Authenticate::LoginWithEmail("ann@example.org", "secret")), ElementsAre("failed 74"));
  // The login reports 74 but keeps the session it opened, so UpdatePasswordAsync has a user to
  // work on and returns its error as text.
  EXPECT_TRUE(Auth::CurrentUser());
  EXPECT_EQ(Await(Authenticate::UpdatePasswordAsync("short")).error, "11");
}

TEST_F(SigningIn, ALinkRunsAloneAndAlwaysLetsTheNextOneStart) {
  // Linking with nobody signed in is a mistake of the caller, so it throws instead of raising an
  // event.
  EXPECT_THROW(Await(Authenticate::LinkAccount(AuthType::Google)), std::logic_error);
  SignIn();
  // The first link is held without being awaited, so the second call finds it running. That call
  // is done at once and adds no event.
  const Task<> first = Authenticate::LinkAccount(AuthType::Google);
  EXPECT_TRUE(Authenticate::LinkAccount(AuthType::Google).IsDone());
  EXPECT_THAT(EventsOf(first), ElementsAre("unlinked 25"));

  platform::GoogleSignIn::Ins().account = {"ann@example.org", "token"};
  // Each failure has to clear Linking, or this call would return at once like the second one
  // above.
  EXPECT_THAT(EventsOf(Authenticate::LinkAccount(AuthType::Google)), ElementsAre("unlinked 5"));
  EXPECT_THAT(EventsOf(Authenticate::LinkAccount(AuthType::Facebook)), ElementsAre("unlinked 25"));
  EXPECT_FALSE(Authenticate::Linking());
  TakeErrors();
}

TEST_F(SigningIn, AppleGetsTheHashOfTheNonceThatTheCredentialHolds) {
  using namespace SignInWithAppleHelper;
  AppleSignIn& apple = AppleSignIn::Ins();
  apple.supported = true;
  apple.loginAnswer = {"apple-ann", "ann@example.org", "identity", "code"};
  const platform::Credential credential = Await(GetCredential()).value();
  // The credential carries the raw nonce while Apple was given its SHA-256 hash; a mismatch would
  // make the identity token useless to a server that compares them.
  const std::string nonce =
      std::ranges::find(credential.secrets, "nonce", &platform::HttpFields::value_type::first)->second;
  // The 32 characters come from a set of 64: ten digits, 26 small letters, 25 capitals without W,
  // and three signs.
  EXPECT_THAT(nonce, testing::MatchesRegex("[-._0-9A-VX-Za-z]{32}"));
  ASSERT_EQ(apple.nonces.size(), 2);  // The quick login failed first.
  EXPECT_EQ(apple.nonces.back(), GenerateSHA256NonceFromRawNonce(nonce));
  EXPECT_EQ(Preferences::GetText(AppleUserIdKey), "apple-ann");

  apple.credentialStateAnswer = platform::AppleCredentialState::Revoked;
  // The check also acts on its answer: a revoked credential makes it delete the stored user id.
  EXPECT_EQ(Await(CheckCredentialStatusForUserId("apple-ann")), platform::AppleCredentialState::Revoked);
  EXPECT_FALSE(Preferences::Has(AppleUserIdKey));
  // The helper calls above must share one updater instead of adding one each.
  EXPECT_EQ(FindAllInScene<AppleAuthUpdater>().size(), 1);
}

TEST_F(SigningIn, TheAppleFunctionsGiveAResultOnlyForASuccess) {
  SignIn();
  EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
  const std::pair<std::string, std::string> replies[] = {{R"({"result":0,"refresh_token":"t"})", "t"},
                                                         {R"({"result":1,"refresh_token":"t"})", ""},
                                                         {"junk", ""},
                                                         {R"({"result":0})", ""}};
  // The reply is JSON text inside the result field of another JSON object. A token counts only
  // beside an inner result of 0; with 1, with junk or without a token the text is empty.
  for (const auto& [reply, token] : replies) {
    Answer("/apple-", ToJson(DataTree::MakeMap({{"result", reply}})));
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), token) << reply;
  }
  // The last prepared answer still stands, and its result of 0 is enough here.
  EXPECT_TRUE(Await(CloudFunctionHelper::RevokeToken("code")));
}

}  // namespace
}  // namespace korvel
