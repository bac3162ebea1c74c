#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "platform/cloud/cloud_user.h"
#include "platform/cloud/credential.h"

namespace platform {

// The numbers are shown to the user.
enum class AuthError {
  None = 0,
  Failure = 1,
  NetworkRequestFailed = 2,
  NoSignedInUser = 3,
  SessionExpired = 4,
  OperationNotAllowed = 5,
  InvalidEmail = 6,
  EmailAlreadyInUse = 7,
  UserNotFound = 8,
  UserMismatch = 9,
  WrongPassword = 10,
  WeakPassword = 11,
  ProviderAlreadyLinked = 12,
  // The server makes no more accounts for this address for a while.
  TooManyRequests = 13,
  ApiNotAvailable = 25,
  UnverifiedEmail = 74,
};

class AuthException : public std::runtime_error {
 public:
  AuthException(AuthError code, const std::string& message, std::chrono::seconds retryAfter = {})
      : std::runtime_error(message), code(code), retryAfter(retryAfter) {}

  AuthError code;
  // When the server may be asked again, if it said so.
  std::chrono::seconds retryAfter;
};

// The cloud's accounts. Every task ends in a later frame, and fails with an AuthException.
namespace Auth {

// Survives a restart, and needs no network.
std::optional<CloudUser> CurrentUser();

// An anonymous user who is signed in stays so.
engine::Task<CloudUser> SignInAnonymously();
engine::Task<CloudUser> SignIn(Credential credential);
// Also signs the new user in.
engine::Task<CloudUser> CreateUser(std::string email, std::string password);
void SignOut();

engine::Task<> SendPasswordResetEmail(std::string email);
// The provider ids of the account with that address.
engine::Task<std::vector<std::string>> FetchSignInMethods(std::string email);

// Brings the current user up to date, and signs out one whom the server no longer accepts. It never fails: without a
// user or a network, nothing changes.
engine::Task<> Reload();

// These act on the current user.
engine::Task<> SendEmailVerification();
engine::Task<> Reauthenticate(Credential credential);
engine::Task<> UpdatePassword(std::string password);
engine::Task<CloudUser> UpdateProfile(std::string displayName, std::string photoUrl);
engine::Task<CloudUser> Link(Credential credential);
engine::Task<std::string> IdToken(bool forceRefresh);

}  // namespace Auth
}  // namespace platform
