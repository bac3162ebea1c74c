#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "platform/cloud/auth.h"
#include "platform/device/social_platform.h"

namespace korvel {

using platform::AuthError;
using platform::CloudUser;

enum class AuthType { Anonymous = 0, Google = 1, PlayGames = 2, Facebook = 3, Apple = 4, GameCenter = 5 };
ENUM_NAMES(AuthType, Anonymous, Google, PlayGames, Facebook, Apple, GameCenter)

struct RemoteInviteData {
  RemoteInviteData() = default;
  explicit RemoteInviteData(std::string inviterId) : InvitedId(std::move(inviterId)) {}

  std::string Id;
  std::string InvitedId;

  FIELDS(RemoteInviteData, (), Id, InvitedId)
};

struct UpdatePasswordResult {
  bool success = false;
  // Empty on success; else the account service's code in decimal, or "Unknown error".
  std::string error;
};

// Signs the user in and out. Who is signed in is platform::Auth::CurrentUser().
namespace Authenticate {

inline WorldLocal<Event<const CloudUser&>> authenticateSuccess;
inline WorldLocal<Event<AuthError>> authenticateFailed;
inline WorldLocal<Event<const CloudUser&>> linkAccountSuccess;
inline WorldLocal<Event<AuthError>> linkAccountFailed;

// These two end in exactly one of the two authenticate events.
Task<> Login(AuthType type);
// An address that is not verified fails with UnverifiedEmail, and yet the user stays signed in.
Task<> LoginWithEmail(std::string email, std::string password);
// Raises authenticateSuccess, or fails its task.
Task<> LoginWithCredential(std::optional<platform::Credential> credential);
void Logout();

// These raise no event, and fail their tasks. Creating also signs in and sends the verification mail.
Task<CloudUser> CreateUserWithEmailAndPassword(std::string email, std::string password);
Task<> ReauthenticateWithPassword(std::string password);
Task<> SendPasswordResetEmail(std::string email);
Task<UpdatePasswordResult> UpdatePasswordAsync(std::string newPassword);

// Ends in one of the two link events; does nothing while another link is under way.
Task<> LinkAccount(AuthType type);
// Gives a user without a display name the name and photo of their first provider.
Task<CloudUser> UpdateUserProfile(CloudUser user);
// Only logs the user's sign-in methods.
Task<> UnlinkAccount();
// Not available on this platform: it always fails.
Task<bool> DeleteAccount();
// Signs the local user in to Play Games.
Task<platform::SocialUser> LoadSocialUser();

// None if the provider is unavailable or the user declines.
Task<std::optional<platform::Credential>> GetGoogleCredential();
Task<std::optional<platform::Credential>> GetPlayGamesCredential();
Task<std::optional<platform::Credential>> GetGameCenterCredential();
Task<std::optional<platform::Credential>> GetAppleCredential();
void GoogleAccountLogout();
void AppleAccountLogout();

// That of the last sign-in or link with a provider.
const std::optional<platform::Credential>& Credential();
bool Linking();
// The address that the last Google or Apple credential carried.
const std::string& LinkingEmail();
// How long the server asked to wait after it refused the last sign-in that failed; 0 when it did not say.
std::chrono::seconds RetryAfter();

}  // namespace Authenticate
}  // namespace korvel
