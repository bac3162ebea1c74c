#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/task.h"
#include "engine/data/fields.h"
#include "platform/device/journal.h"

namespace platform {

struct AppleIdCredential {
  std::string userId;
  std::string email;
  std::string identityToken;
  std::string authorizationCode;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };
ENUM_NAMES(AppleCredentialState, Revoked, Authorized, NotFound, Transferred)

struct AppleError : std::runtime_error {
  AppleError(std::string code, const std::string& message) : std::runtime_error(message), code(std::move(code)) {}

  // The name of the authorisation error.
  std::string code;
};

// Sign in with Apple. Its tasks end inside Update, and fail with an AppleError unless an answer below is set.
class AppleSignIn {
 public:
  static AppleSignIn& Ins();

  // With the credential that the device already holds.
  engine::Task<AppleIdCredential> QuickLogin(std::string hashedNonce);
  // Asks the user, for the full name and the e-mail address too.
  engine::Task<AppleIdCredential> LoginWithAppleId(std::string hashedNonce);
  engine::Task<AppleCredentialState> GetCredentialState(const std::string& userId);
  // To be called once a frame.
  void Update();

  bool supported = false;
  std::function<void(const std::string&)> onCredentialsRevoked;

  std::optional<AppleIdCredential> quickLoginAnswer;
  std::optional<AppleIdCredential> loginAnswer;
  std::optional<AppleCredentialState> credentialStateAnswer;
  Journal<std::string> nonces;
  Journal<std::string> checkedUserIds;

 private:
  template <class T>
  engine::Task<T> AnswerLater(std::optional<T> answer);

  std::deque<std::function<void()>> pending;
};

}  // namespace platform
