/*
 * Describes a Google sign-in whose outcome rests on `account` alone: SignIn hands that user out as
 * it stands, and `config` has no part in it.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/task.h"

namespace platform {

struct GoogleSignInConfig {
  std::string webClientId;
  bool requestIdToken = false;
  bool requestProfile = false;
  bool requestEmail = false;
  bool forceTokenRefresh = false;
};

struct GoogleUser {
  std::string email;
  std::string idToken;
};

struct GoogleSignInError : std::runtime_error {
  GoogleSignInError(std::string status, const std::string& message)
      : std::runtime_error(message), status(std::move(status)) {}

  // A short name for the cause, such as "ApiNotConnected", beside the text in what().
  std::string status;
};

// Unavailable, unless `account` is set.
struct GoogleSignIn {
  static GoogleSignIn& Ins();

  bool IsAvailable() const { return account.has_value(); }
  // Fails with a GoogleSignInError.
  engine::Task<GoogleUser> SignIn();
  // Leaves `account` in place, so the next SignIn succeeds with the same user.
  void SignOut() { signedIn = false; }

  std::optional<GoogleSignInConfig> config;
  bool debugLogging = false;
  std::optional<GoogleUser> account;
  bool signedIn = false;
};

}  // namespace platform
