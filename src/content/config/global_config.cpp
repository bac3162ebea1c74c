#include "content/config/global_config.h"

#include "core/text/string_ext.h"

namespace korvel {
namespace {

const WorldLocal<std::shared_ptr<ProfileConfig>> selectedProfile;

template <class T>
T Setting(T ProfileConfig::* field, T withoutProfile = {}) {
  return *selectedProfile ? (**selectedProfile).*field : withoutProfile;
}

}  // namespace

std::shared_ptr<ProfileConfig> GlobalConfig::SelectedProfile() { return *selectedProfile; }
void GlobalConfig::SetSelectedProfile(std::shared_ptr<ProfileConfig> profile) { *selectedProfile = std::move(profile); }

void GlobalConfig::SelectAuthoredProfile() {
  SetSelectedProfile(FirstWithId(Profiles::Ins()->profiles, Ins()->selectedProfileId));
}

bool GlobalConfig::DebugLog() { return Setting(&ProfileConfig::debugLog, true); }
bool GlobalConfig::VerboseLog() { return Setting(&ProfileConfig::verboseLog, true); }
bool GlobalConfig::CheatEnabled() { return Setting(&ProfileConfig::cheatEnabled, true); }
bool GlobalConfig::CheatNewDay() { return Setting(&ProfileConfig::cheatNewDay, true); }
bool GlobalConfig::AuthenticateUser() { return Setting(&ProfileConfig::authenticateUser); }
bool GlobalConfig::SyncDate() { return Setting(&ProfileConfig::syncDate); }
bool GlobalConfig::SyncArena() { return Setting(&ProfileConfig::syncArena); }
bool GlobalConfig::LogRestApi() { return Setting(&ProfileConfig::logRestApi); }
bool GlobalConfig::StoreRemoteData() { return Setting(&ProfileConfig::storeRemoteData) && AuthenticateUser(); }
bool GlobalConfig::UsePhoton() { return Setting(&ProfileConfig::usePhoton); }
std::string GlobalConfig::FakeUserId() { return Setting(&ProfileConfig::fakeUserId); }
std::string GlobalConfig::LeaderboardURL() { return Setting(&ProfileConfig::leaderboardUrl); }
LaunchEnvironment GlobalConfig::Environment() { return Setting(&ProfileConfig::environment); }

std::string GlobalConfig::FindLanguageText(std::string_view code) const {
  const auto language = std::ranges::find(languages, code, &Language::code);
  return language == languages.end() ? "English" : StringExt::ToLocalized(language->text);
}

std::filesystem::path GlobalConfig::GenPath() {
  const std::filesystem::path folder = World::Current().options.dataFolder / "_Game/Scripts/_gen";
  create_directories(folder);
  return folder;
}

}  // namespace korvel
