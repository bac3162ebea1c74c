#include "app/boot/steps/authenticate_user.h"

#include <algorithm>

#include "content/config/global_config.h"
#include "core/text/string_ext.h"
#include "facades/firebase_manager.h"
#include "facades/internet_connection_watcher.h"
#include "facades/tracking/tracking_manager.h"
#include "online/auth/authenticate.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

constexpr float kPauseSeconds = 0.2f;
constexpr int kOfflineUserIdLength = 12;
constexpr int kProfileIdLength = 6;

// Tries again if an earlier start has failed.
Task<bool> AwaitBackEnd() {
  if (FirebaseManager::Initialized()) co_return true;
  if (FirebaseManager::StartFailed()) FirebaseManager::Init();
  co_await Until([] { return FirebaseManager::Initialized() || FirebaseManager::StartFailed(); });
  co_return FirebaseManager::Initialized();
}

}  // namespace

void AuthenticateUser::CreateOfflineUser() {
  if (!UserData::UserId().empty()) return;
  UserData::SetUserId(StringExt::RandomAlphabet(kOfflineUserIdLength));
  UserData::SetProfileId(StringExt::RandomAlphabetWithNumber(kProfileIdLength));
  // The cloud profile is filed under this id, so a crash must not lose it.
  UserData::Ins().Save();
}

bool AuthenticateUser::CheckUserHavePassword() {
  const std::optional<CloudUser> user = platform::Auth::CurrentUser();
  return user && std::ranges::any_of(user->providers, [](const platform::ProviderInfo& provider) {
           return provider.providerId.find("password") != std::string::npos;
         });
}

void AuthenticateUser::OnStep() {
  if (GlobalConfig::AuthenticateUser()) {
    DoFirebaseAuthenticate();
  } else {
    CreateOfflineUser();
    Complete();
  }
}

Task<> AuthenticateUser::DoFirebaseAuthenticate() {
  co_await RealSeconds(kPauseSeconds);
  if (!co_await AwaitBackEnd()) co_return Cancel();

  // A sign-in that the server has ended would fail every later step, for ever.
  co_await platform::Auth::Reload();
  const std::optional<CloudUser> user = platform::Auth::CurrentUser();
  if (!user) {
    co_await DoAuth();
  } else if (CheckUserHavePassword() && !user->emailVerified) {
    Authenticate::Logout();
    OnAuthenticateFailed();
  } else {
    OnAuthenticateSuccess(*user);
  }
}

Task<> AuthenticateUser::DoAuth() {
  co_await RealSeconds(kPauseSeconds);
  // The first launch's automatic sign-in is tried only once, so it must not be spent without a network.
  if (!co_await InternetConnectionWatcher::CheckInternet()) co_return Cancel();
  TrackingManager::OnAuthRequired();
  RequireAuth();
}

void AuthenticateUser::OnAuthenticateFailed() {
  TrackingManager::OnAuthFailed();
  RequireAuth();
}

void AuthenticateUser::RequireAuth() {
  Authenticate::authenticateSuccess->Add(this, &AuthenticateUser::OnAuthenticateSuccess);
  requireAuthEvent();
}

void AuthenticateUser::OnAuthenticateSuccess(const CloudUser& user) {
  if (GlobalConfig::VerboseLog()) LogInfo("OnAuthenticateSuccess {}", user.userId);
  Authenticate::authenticateSuccess->RemoveAllOf(this);
  if (UserData::UserId() != user.userId) {
    UserData::SetUserId(user.userId);
    UserData::SetLinked(!user.IsAnonymous());
    // A new guest takes over all that is on the device, and has no name of their own.
    if (!user.IsAnonymous()) UserData::SetAttr("Name", user.displayName);
  }
  TrackingManager::OnAuthSuccess();
  TrackingManager::OnUserLogin(user.userId);
  Complete();
}

}  // namespace korvel
