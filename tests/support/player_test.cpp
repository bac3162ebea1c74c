/*
 * Readies a launch for player tests and reaches the account and its cloud document. Start comes
 * first, as it registers the record classes, installs the authored catalogues and selects the
 * profile. SignInToAccount then sets the user id, from which StoredDocument builds the document's
 * path.
 */
#include "support/player_test.h"

#include "content/config/global_config.h"
#include "engine/data/assets.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/documents.h"
#include "playerdata/classes.h"
#include "playerdata/profile/user_data.h"

namespace support {

using namespace korvel;
using namespace platform;

void PlayerTest::Start(Mode mode) {
  RegisterPlayerDataClasses();
  for (const auto& [asset, yaml] : authored) Assets::Override("GameAssets/" + asset + ".yaml", yaml);
  const auto profile = std::make_shared<ProfileConfig>();
  // One comparison sets all four switches, so a Device launch has syncing, sign-in and remote
  // storing off together.
  profile->syncDate = profile->syncArena = profile->authenticateUser = profile->storeRemoteData = mode == Mode::Server;
  GlobalConfig::SetSelectedProfile(profile);
}

void PlayerTest::SignInToAccount() {
  const std::string email = "fox@example.com";
  const std::string password = "pebbles";
  if (!Auth::CurrentUser()) {
    // exchange returns the old flag: the first call gets false and creates the account, later ones
    // sign in to it.
    Await(std::exchange(hasAccount, true) ? Auth::SignIn(Credential::Email(email, password))
                                          : Auth::CreateUser(email, password));
  }
  UserData::SetUserId(Auth::CurrentUser()->userId);
}

DataTree PlayerTest::StoredDocument() {
  remotedata::RemoteDataManager::Update();
  return Await(Documents::Get("Users/" + UserData::UserId())).value_or(DataTree());
}

void PlayerTest::UseSummerTime() {
  options.timeZone = [](DateTime utc) {
    // The bounds are in UTC and the upper one is exclusive: 00:59 on 25 October gives 2 hours,
    // 01:00 gives 1.
    const bool summer = utc >= DateTime(2026, 3, 29, 1) && utc < DateTime(2026, 10, 25, 1);
    return std::chrono::hours(summer ? 2 : 1);
  };
}

}  // namespace support
