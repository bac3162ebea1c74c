#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "platform/cloud/credential.h"
#include "platform/device/apple_sign_in.h"

namespace korvel {

// Turns a Sign in with Apple login into a credential. Apple gets the hash of a random nonce, and the back end the
// nonce.
namespace SignInWithAppleHelper {

// The preference that holds the Apple user id.
inline constexpr std::string_view AppleUserIdKey = "korvel_appleUserId";

// A quick login, or else a full one. None if both fail, and where the platform has no Sign in with Apple.
Task<std::optional<platform::Credential>> GetCredential();
// Fails with the name of Apple's error.
Task<platform::Credential> AttemptQuickLogin();
Task<std::optional<platform::Credential>> LoginWithAppleId();
Task<std::optional<std::string>> GetAuthorizationCode();
// Forgets a user whose credential is revoked or not found.
Task<platform::AppleCredentialState> CheckCredentialStatusForUserId(std::string appleUserId);
void SignOut();
// That of the last credential.
const std::string& Email();

std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

void Update();

}  // namespace SignInWithAppleHelper

// Lets the Sign in with Apple client deliver its answers.
class AppleAuthUpdater : public Component {
 public:
  void OnFrame() override { SignInWithAppleHelper::Update(); }

  FIELDS(AppleAuthUpdater, (Component))
};

}  // namespace korvel
