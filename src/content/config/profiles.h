#pragma once

#include "content/base/base_data.h"
#include "core/singleton_asset.h"

namespace korvel {

enum class LaunchEnvironment { Local, Dev, Live, Staging, LocalNetwork };
ENUM_NAMES(LaunchEnvironment, Local, Dev, Live, Staging, LocalNetwork)

inline constexpr std::string_view kLocalServerUrl = "http://127.0.0.1:8890";

// The switches that differ between a developer's run and a player's. Read them through GlobalConfig.
struct ProfileConfig : BaseData {
  using BaseData::BaseData;

  bool usePhoton = false;
  bool verboseLog = false;
  bool debugLog = false;
  bool logRestApi = false;
  bool cheatEnabled = false;
  bool cheatNewDay = false;
  bool syncDate = false;   // Deadlines follow the server's clock.
  bool syncArena = false;  // Seasons come from the server.
  bool authenticateUser = false;
  bool storeRemoteData = false;
  std::string fakeUserId;
  std::string leaderboardUrl{kLocalServerUrl};
  LaunchEnvironment environment = LaunchEnvironment::Local;

  FIELDS(ProfileConfig, (BaseData), usePhoton, verboseLog, debugLog, logRestApi, cheatEnabled, cheatNewDay, syncDate,
         syncArena, authenticateUser, storeRemoteData, fakeUserId, leaderboardUrl, environment)
};

class Profiles : public SingletonAsset<Profiles> {
 public:
  SharedList<ProfileConfig> profiles;

  FIELDS(Profiles, (), profiles)
};

}  // namespace korvel
