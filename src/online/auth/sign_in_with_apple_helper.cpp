/*
 * Runs the Sign in with Apple flows and turns their result into a credential. GetCredential tries
 * the quick login and then the full one. Each makes a fresh nonce, passes its hash to Apple and
 * ends in Accept, which pairs the identity token with the raw nonce and records the address and
 * user id. The logins and the state check reach Apple through Client, which first makes sure that
 * a component pumps the client on each frame.
 */
#include "online/auth/sign_in_with_apple_helper.h"

#include "engine/data/preferences.h"
#include "platform/crypto.h"

namespace korvel::SignInWithAppleHelper {
namespace {

using platform::AppleCredentialState;
using platform::AppleError;
using platform::AppleIdCredential;
using platform::AppleSignIn;
using platform::Credential;

// There is no "W", which makes it 64 characters.
constexpr std::string_view kCharset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr size_t kRandomBatchBytes = 16;
constexpr int kNonceLength = 32;

WorldLocal<Ref<AppleAuthUpdater>> appleAuthUpdater;
WorldLocal<std::string> email;

void Log(std::string_view message) { LogInfo("[SignInWithAppleHelper] {}", message); }

// The client, with something in the scene to pump it: without that its tasks would never end.
AppleSignIn& Client() {
  // Thrown as an AppleError, so that the callers' catch blocks treat an unsupported platform like
  // any failed login.
  if (!AppleSignIn::Ins().supported) throw AppleError("NotHandled", "This platform has no Sign in with Apple");
  if (!*appleAuthUpdater) {
    Node& node = Node::Create("Apple Auth Updater");
    node.KeepAcrossScenes();
    *appleAuthUpdater = node.AddComponent<AppleAuthUpdater>();
  }
  return AppleSignIn::Ins();
}

// The rawNonce must be the one whose hash went out with this very login, or the back end can't
// match it to the identity token.
Credential Accept(const AppleIdCredential& apple, std::string rawNonce) {
  Credential credential =
      Credential::OAuth("apple.com", apple.identityToken, std::move(rawNonce), apple.authorizationCode);
  *email = apple.email;
  Preferences::SetText(AppleUserIdKey, apple.userId);
  LogInfo("ret.proder {}", credential.providerId);
  return credential;
}

}  // namespace

Task<std::optional<Credential>> GetCredential() {
  AppleSignIn::Ins().onCredentialsRevoked = [](const std::string& text) {
    Log("Received revoked callback " + text);
    SignOut();
  };
  Task<std::optional<Credential>> fullLogin;
  try {
    co_return co_await AttemptQuickLogin();
  } catch (const AppleError&) {
    // C++ allows no co_await inside a catch block, so the handler only makes the task and the wait
    // follows outside.
    fullLogin = LoginWithAppleId();
  }
  co_return co_await fullLogin;
}

Task<Credential> AttemptQuickLogin() {
  const std::string rawNonce = GenerateRandomString(kNonceLength);
  try {
    co_return Accept(co_await Client().QuickLogin(GenerateSHA256NonceFromRawNonce(rawNonce)), rawNonce);
  } catch (const AppleError& error) {
    Log(fmt::format("Quick Login Failed  {} {}", error.code, error.what()));
    // The code also serves as the message, so what() gives the caller the code; the full text goes
    // to the log above.
    throw AppleError(error.code, error.code);
  }
}

Task<std::optional<Credential>> LoginWithAppleId() {
  const std::string rawNonce = GenerateRandomString(kNonceLength);
  try {
    co_return Accept(co_await Client().LoginWithAppleId(GenerateSHA256NonceFromRawNonce(rawNonce)), rawNonce);
  } catch (const AppleError& error) {
    Log(fmt::format("Sign in with Apple failed {} {}", error.code, error.what()));
    co_return std::nullopt;
  }
}

Task<std::optional<std::string>> GetAuthorizationCode() {
  try {
    // Only the authorization code is wanted, so the raw nonce is not kept. Accept is not involved,
    // and the recorded address and user id stay as they were.
    co_return (co_await Client().LoginWithAppleId(GenerateSHA256NonceFromRawNonce(GenerateRandomString(kNonceLength))))
        .authorizationCode;
  } catch (const AppleError& error) {
    LogWarning("Sign in with Apple failed {} {}", error.code, error.what());
    co_return std::nullopt;
  }
}

Task<AppleCredentialState> CheckCredentialStatusForUserId(std::string appleUserId) {
  try {
    const AppleCredentialState state = co_await Client().GetCredentialState(appleUserId);
    Log("GetCredentialState " + EnumName(state));
    // In the other states the stored user id is kept.
    if (state == AppleCredentialState::Revoked || state == AppleCredentialState::NotFound) SignOut();
    co_return state;
  } catch (const AppleError& error) {
    Log(fmt::format("Error while trying to get credential state {} {}", error.code, error.what()));
    throw AppleError(error.code, error.code);
  }
}

void SignOut() { Preferences::Delete(AppleUserIdKey); }

const std::string& Email() { return *email; }

std::string GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string text;
  // About one random byte in four is below 64, so a batch of 16 yields some 4 characters and a
  // nonce of 32 takes around 8 batches.
  while (std::ssize(text) < length) {
    for (const unsigned char byte : platform::SecureRandomBytes(kRandomBatchBytes)) {
      // Bytes beyond the charset are dropped, which keeps the index in range and every character
      // equally likely: 10 gives "A", 200 gives nothing.
      if (byte < kCharset.size()) text += kCharset[byte];
    }
  }
  // The last batch may overshoot: 30 characters and 4 more make 34, cut back to 32.
  text.resize(length);
  return text;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) { return platform::Sha256Hex(rawNonce); }

void Update() { AppleSignIn::Ins().Update(); }

}  // namespace korvel::SignInWithAppleHelper
