/*
 * Signs users in, links providers to the current account and obtains the providers' credentials.
 * Login and LoginWithEmail make a task for the work and hand it to ReportSignIn, which turns its
 * outcome into one event. The provider routes go through RequireCredential, which has
 * CreateCredential pick the platform's flow and keeps the result in the shared state. LinkAccount
 * takes the same route, but guards itself with the linking flag and raises its own pair of events.
 */
#include "online/auth/authenticate.h"

#include "content/config/global_config.h"
#include "online/auth/sign_in_with_apple_helper.h"
#include "platform/device/google_sign_in.h"

namespace korvel::Authenticate {
namespace {

namespace Auth = platform::Auth;
using platform::AuthException;
using platform::GoogleSignIn;
using platform::SocialPlatform;
using MaybeCredential = std::optional<platform::Credential>;

// What the accessors at the end of the file expose. The flag linking is true only while
// LinkAccount waits for its provider work, and retryAfter belongs to the latest sign-in that went
// through ReportSignIn.
struct State {
  MaybeCredential credential;
  bool linking = false;
  std::string linkingEmail;
  std::chrono::seconds retryAfter{};
};

WorldLocal<State> state;

// Throws ApiNotAvailable for a provider that has no way to give one.
Task<MaybeCredential> CreateCredential(AuthType type) {
  switch (type) {
    case AuthType::GameCenter:
      return GetGameCenterCredential();
    case AuthType::Apple:
      return GetAppleCredential();
    case AuthType::PlayGames:
      return GetPlayGamesCredential();
    case AuthType::Google:
      return GetGoogleCredential();
    // Anonymous and Facebook end up here. As this is a plain function and not a coroutine, the
    // exception leaves at the call and so fails the task of RequireCredential.
    default:
      LogError("Credential of {} is not avaiable", EnumName(type));
      throw AuthException(AuthError::ApiNotAvailable, "There is no such provider");
  }
}

// The caller chooses in whenNone how a missing credential is reported: a sign-in passes None, a
// link passes ApiNotAvailable.
Task<platform::Credential> RequireCredential(AuthType type, AuthError whenNone) {
  // Cleared before the wait, so that a provider that throws does not leave an earlier credential
  // to be read through Credential().
  state->credential.reset();
  const MaybeCredential credential = co_await CreateCredential(type);
  state->credential = credential;
  if (!credential) throw AuthException(whenNone, "The provider gave no credential");
  co_return *credential;
}

Task<CloudUser> SignInWithProvider(AuthType type) {
  const platform::Credential credential = co_await RequireCredential(type, AuthError::None);
  co_return co_await UpdateUserProfile(co_await Auth::SignIn(credential));
}

Task<CloudUser> SignInWithEmail(std::string email, std::string password) {
  const CloudUser user = co_await Auth::SignIn(platform::Credential::Email(std::move(email), std::move(password)));
  // The flag arrives with the user that SignIn returns, so the check can only follow the sign-in.
  // A user who fails it does not get the profile update.
  if (!user.emailVerified) throw AuthException(AuthError::UnverifiedEmail, "The address is not verified");
  co_return co_await UpdateUserProfile(user);
}

// The events are raised outside the try block, so that an error in a handler is not reported as a failed sign-in.
Task<> ReportSignIn(Task<CloudUser> attempt) {
  // This alone decides which event is raised. The code can't do it, since it is None after a
  // success and also after a missing credential or an exception of another type.
  std::optional<CloudUser> user;
  AuthError code = AuthError::None;
  // Reset first, or a wait from an earlier failure would still be reported after this attempt.
  state->retryAfter = {};
  try {
    user = co_await attempt;
  } catch (const AuthException& error) {
    code = error.code;
    state->retryAfter = error.retryAfter;
  } catch (const std::exception&) {
    code = AuthError::None;
  }
  user ? (*authenticateSuccess)(*user) : (*authenticateFailed)(code);
}

Task<bool> AuthenticateWithPlayGames() {
  SocialPlatform::Ins().ActivatePlayGames(GlobalConfig::Ins()->googleWebClientId);
  return SocialPlatform::Ins().Authenticate();
}

}  // namespace

Task<> Login(AuthType type) {
  // An anonymous sign-in must not take the provider route, where CreateCredential would refuse it.
  return ReportSignIn(type == AuthType::Anonymous ? Auth::SignInAnonymously() : SignInWithProvider(type));
}

Task<> LoginWithEmail(std::string email, std::string password) {
  return ReportSignIn(SignInWithEmail(std::move(email), std::move(password)));
}

Task<> LoginWithCredential(MaybeCredential credential) {
  // Nothing here passes through ReportSignIn, so errors reach the caller, and the stored
  // credential and retryAfter keep their values.
  if (!credential) throw std::invalid_argument("Credential is null");
  const CloudUser user = co_await UpdateUserProfile(co_await Auth::SignIn(*credential));
  (*authenticateSuccess)(user);
}

void Logout() {
  // Ends the Google session along with the account's. The stored Apple user id stays until
  // AppleAccountLogout removes it.
  GoogleAccountLogout();
  Auth::SignOut();
}

Task<CloudUser> CreateUserWithEmailAndPassword(std::string email, std::string password) {
  const CloudUser user = co_await Auth::CreateUser(std::move(email), std::move(password));
  // Takes no user as an argument: it relies on CreateUser having just signed the new one in.
  co_await Auth::SendEmailVerification();
  co_return user;
}

Task<> ReauthenticateWithPassword(std::string password) {
  const std::optional<CloudUser> user = Auth::CurrentUser();
  if (!user) throw AuthException(AuthError::NoSignedInUser, "Nobody is signed in");
  // The address comes from the signed-in user, so the caller needs to ask for the password alone.
  co_await Auth::Reauthenticate(platform::Credential::Email(user->email, std::move(password)));
}

Task<> SendPasswordResetEmail(std::string email) { return Auth::SendPasswordResetEmail(std::move(email)); }

Task<UpdatePasswordResult> UpdatePasswordAsync(std::string newPassword) {
  try {
    co_await Auth::UpdatePassword(std::move(newPassword));
    co_return {.success = true};
  } catch (const AuthException& error) {
    // Failures come back as data and not as a failed task. A code with the enum value 17, for
    // example, gives the text "17".
    co_return {.error = std::to_string(static_cast<int>(error.code))};
  } catch (const std::exception&) {
    co_return {.error = "Unknown error"};
  }
}

Task<> LinkAccount(AuthType type) {
  if (state->linking) co_return;
  if (type == AuthType::Anonymous) throw std::invalid_argument("Can not link account with Anonymous type");
  if (!Auth::CurrentUser()) throw std::logic_error("Can not link account with non-auth user");

  // Set only after the checks that throw or return. An exception between this line and the try
  // block would leave the flag on and turn every later link into a no-op.
  state->linking = true;
  std::optional<CloudUser> user;
  // Stays as it is when the second catch runs, so an exception that is not an AuthException is
  // reported as ApiNotAvailable.
  AuthError code = AuthError::ApiNotAvailable;
  try {
    const platform::Credential credential = co_await RequireCredential(type, AuthError::ApiNotAvailable);
    user = co_await UpdateUserProfile(co_await Auth::Link(credential));
  } catch (const AuthException& error) {
    code = error.code;
  } catch (const std::exception& error) {
    LogInfo("Exception: {}", error.what());
  }
  // Cleared before the events, so that a handler sees Linking() as false and can start another
  // link at once.
  state->linking = false;
  user ? (*linkAccountSuccess)(*user) : (*linkAccountFailed)(code);
}

Task<CloudUser> UpdateUserProfile(CloudUser user) {
  // The second test also keeps front() away from an empty list. A user with no display name whose
  // first provider says "Ann" becomes "Ann", with that provider's photo; one already called "Bo"
  // is returned unchanged.
  if (!user.displayName.empty() || user.providers.empty()) co_return user;
  co_return co_await Auth::UpdateProfile(user.providers.front().displayName, user.providers.front().photoUrl);
}

Task<> UnlinkAccount() {
  const std::optional<CloudUser> user = Auth::CurrentUser();
  // Presence is tested first, because the other two tests read the user.
  if (!user || user->IsAnonymous() || !user->emailVerified) co_return;
  const std::vector<std::string> methods = co_await Auth::FetchSignInMethods(user->email);
  LogInfo("Sign-in methods of the account: {}", fmt::join(methods, ", "));
}

Task<bool> DeleteAccount() {
  co_await RealSeconds(1);
  throw std::runtime_error("DeleteAccount Not support this platform");
}

Task<platform::SocialUser> LoadSocialUser() {
  if (!co_await AuthenticateWithPlayGames()) {
    LogInfo("GetUserSocialName failed");
    throw std::runtime_error("Failed to Authenticate In PlayGamesPlatform");
  }
  const platform::SocialUser user = SocialPlatform::Ins().localUser.value();
  LogInfo("GetUserSocialName {} - {}", user.userName, user.id);
  co_return user;
}

Task<MaybeCredential> GetGoogleCredential() {
  GoogleSignIn& google = GoogleSignIn::Ins();
  // Filled in only while there is no config, so later calls reuse the first one. The id token
  // requested here is what the credential below is made from, and the address is what linkingEmail
  // receives.
  if (!google.config) {
    google.config = {.webClientId = GlobalConfig::Ins()->googleWebClientId,
                     .requestIdToken = true,
                     .requestProfile = true,
                     .requestEmail = true,
                     .forceTokenRefresh = true};
  }
  if (GlobalConfig::DebugLog()) google.debugLogging = true;
  try {
    const platform::GoogleUser user = co_await google.SignIn();
    // Reached only after a successful sign-in, so a declined one leaves the previous address in
    // place.
    state->linkingEmail = user.email;
    co_return platform::Credential::Google(user.idToken);
  } catch (const platform::GoogleSignInError& error) {
    LogWarning("GetGoogleCredential - {} - {}", error.status, error.what());
    // Only a GoogleSignInError becomes none. Any other exception fails the task.
    co_return std::nullopt;
  }
}

Task<MaybeCredential> GetPlayGamesCredential() {
  if (!co_await AuthenticateWithPlayGames()) co_return std::nullopt;
  co_return platform::Credential::PlayGames(co_await SocialPlatform::Ins().RequestServerSideAccess());
}

Task<MaybeCredential> GetGameCenterCredential() {
  if (!co_await SocialPlatform::Ins().Authenticate()) co_return std::nullopt;
  co_return platform::Credential::GameCenter(SocialPlatform::Ins().localUser.value().id);
}

Task<MaybeCredential> GetAppleCredential() {
  const MaybeCredential credential = co_await SignInWithAppleHelper::GetCredential();
  // Read after the wait, because the address is stored while the credential is being made.
  state->linkingEmail = SignInWithAppleHelper::Email();
  co_return credential;
}

void GoogleAccountLogout() { GoogleSignIn::Ins().SignOut(); }

void AppleAccountLogout() { SignInWithAppleHelper::SignOut(); }

// Refers into the shared state, which the next provider sign-in or link overwrites. Copy it to
// keep it.
const MaybeCredential& Credential() { return state->credential; }

bool Linking() { return state->linking; }

const std::string& LinkingEmail() { return state->linkingEmail; }
std::chrono::seconds RetryAfter() { return state->retryAfter; }

}  // namespace korvel::Authenticate
