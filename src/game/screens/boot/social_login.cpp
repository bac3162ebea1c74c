/*
 * Takes the signed-in account into the user's data during boot. A missing user or a standard
 * exception does not hold up the boot, since the step completes after either.
 */
#include "game/screens/boot/social_login.h"

#include "content/config/global_config.h"
#include "core/text/fake_name.h"
#include "game/model/user_property.h"
#include "platform/cloud/auth.h"
#include "platform/device/social_platform.h"

namespace brontel {

namespace {

std::string FirstName(const platform::CloudUser& user, const std::string& current) {
  // An anonymous user keeps a name that is already set. For others the order is the account's
  // display name, the device user's name, then the current name.
  if (user.IsAnonymous()) return current.empty() || current == "Uninitialized" ? FakeName::RandomName() : current;
  if (!user.displayName.empty()) return user.displayName;
  const auto& deviceUser = platform::SocialPlatform::Ins().localUser;
  return deviceUser ? deviceUser->userName : current;
}

void TakeAccount(const platform::CloudUser& user) {
  UserData::SetUserId(user.userId);
  // The status leaves FirstLogin here, so later logins do not overwrite the name.
  if (UserProperty::IsFirstChangeName().AsInt() == static_cast<int>(ChangeNameStatus::FirstLogin)) {
    UserData::SetUserName(FirstName(user, UserData::UserName()));
    UserProperty::SetIsFirstChangeName(static_cast<int>(ChangeNameStatus::AutoNamed));
  }
  LogInfo("User id: {}, user name: {}", UserData::UserId(), UserData::UserName());
}

}  // namespace

void SocialLogin::OnStep() {
  try {
    if (const auto user = platform::Auth::CurrentUser()) {
      TakeAccount(*user);
    } else if (GlobalConfig::AuthenticateUser()) {
      LogError("Firebase current user is null.");
    }
  } catch (const std::exception& error) {
    LogError("Exception in SocialLogin.OnStep: {}", error.what());
  }
  Complete();
}

}  // namespace brontel
