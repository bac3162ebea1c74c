#pragma once

#include <filesystem>

#include "content/config/profiles.h"

namespace korvel {

enum class UpdateType { Flexible, Immediate };
ENUM_NAMES(UpdateType, Flexible, Immediate)

enum class FakeStoreMode { Default, StandardUser, DeveloperUser };
ENUM_NAMES(FakeStoreMode, Default, StandardUser, DeveloperUser)

struct Language {
  std::string code;
  std::string text;  // Its name, or a term for it.

  FIELDS(Language, (), code, text)
};

// The settings of the whole app.
class GlobalConfig : public SingletonAsset<GlobalConfig> {
 public:
  static std::shared_ptr<ProfileConfig> SelectedProfile();
  static void SetSelectedProfile(std::shared_ptr<ProfileConfig> profile);
  // Selects the profile that `selectedProfileId` names, or none.
  static void SelectAuthoredProfile();

  // Without a profile these four are on, which suits a developer.
  static bool DebugLog();
  static bool VerboseLog();
  static bool CheatEnabled();
  static bool CheatNewDay();

  // Without a profile the rest are off or empty.
  static bool AuthenticateUser();
  static bool SyncDate();
  static bool SyncArena();
  static bool LogRestApi();
  // There is no cloud copy without an account.
  static bool StoreRemoteData();
  static bool UsePhoton();
  static std::string FakeUserId();
  static std::string LeaderboardURL();
  static std::string GameServiceURL() { return LeaderboardURL(); }
  static LaunchEnvironment Environment();

  // "English" for a code that is not listed.
  std::string FindLanguageText(std::string_view code) const;
  // The folder for generated sources, made if it is missing.
  static std::filesystem::path GenPath();

  int selectedProfileId = 0;
  bool adsEnabled = true;
  bool autoUpdate = false;
  UpdateType updateType = UpdateType::Flexible;
  int stalenessDays = 1;  // For so long an update may wait.
  bool simulateAutoUpdate = false;
  int screenSleepMode = -1;  // Never.
  bool appStorePromotionPurchase = false;
  FakeStoreMode fakeStoreMode = FakeStoreMode::Default;
  bool unifyProductId = true;  // One product id for every store.
  std::string gameId;
  std::string trackingServer{kLocalServerUrl};
  std::string xxteakey;  // Enciphers what is posted to the leaderboard service.
  std::string iosAppId;
  bool useSignInWithApple = false;
  bool resolutionScaling = false;
  bool removefbSDKtag = true;
  int targetDPI = 360;
  std::string googleWebClientId = "WEB_CLIENTID";
  std::vector<Language> languages;
  std::string mainMixer;
  std::string musicParam = "music";
  std::string sfxParam = "sfx";
  std::string ingameSfxParam = "ingame-sfx";

  FIELDS(GlobalConfig, (), selectedProfileId, adsEnabled, autoUpdate, updateType, stalenessDays, simulateAutoUpdate,
         screenSleepMode, appStorePromotionPurchase, fakeStoreMode, unifyProductId, gameId, trackingServer, xxteakey,
         iosAppId, useSignInWithApple, resolutionScaling, removefbSDKtag, targetDPI, googleWebClientId, languages,
         mainMixer, musicParam, sfxParam, ingameSfxParam)
};

}  // namespace korvel
