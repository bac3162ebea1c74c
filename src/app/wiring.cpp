#include "app/wiring.h"

#include "app/services/consent_info_updator.h"
#include "app/services/game_updator.h"
#include "content/config/global_config.h"
#include "core/audio/audio_hooks.h"
#include "facades/internet_connection_watcher.h"
#include "game/model/lobby/game_manager.h"
#include "monetisation/ads/ads.h"
#include "online/leaderboard/kept_score_reports.h"
#include "online/leaderboard/leaderboard_rest_api.h"
#include "platform/save/save_store.h"
#include "platform/store/store_controller.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "ui/collect/collecting_manager.h"
#include "ui/progress/quest_progress_drawer.h"
#include "ui/progress/ui_game_update_progressor.h"
#include "ui/screens/base_toast.h"

namespace korvel {
namespace {

void WireAudio() {
  AudioHooks& hooks = Local<AudioHooks>();
  hooks.config = [] {
    const GlobalConfig& config = *GlobalConfig::Ins();
    return AudioHooks::Config{config.musicParam, config.sfxParam, config.ingameSfxParam, GlobalConfig::VerboseLog()};
  };
  hooks.hapticOn = &UserData::HapticOn;
}

void WireAdverts() {
  *ads::Ads::levelPlayConsent = []() -> std::optional<bool> {
    const auto& consent = ConsentInfoUpdator::PurposeConsentsResult();
    if (!consent || !consent->HavePurposeConsents()) return std::nullopt;
    return consent->LevelPlayConsent();
  };
}

// Part of what a purchase gives, and its popup, come from the lobby.
void WireStore() {
  platform::StoreController::Ins().readyForLeftovers = [] {
    const Ref<brontel::GameManager> manager = FindInScene<brontel::GameManager>();
    return manager && manager->GetInit();
  };
}

// Every record that fails raises the event, and tries again and again.
void WireSaveWarning() {
  constexpr double kSecondsBetweenWarnings = 20;
  platform::SaveStore::Ins().onSaveFailed.Add([next = std::make_shared<double>(0)] {
    if (RealTime() < *next) return;
    *next = RealTime() + kSecondsBetweenWarnings;
    World::Current().Post([] { BaseToast::Show("SaveFailed"); });
  });
}

void WireInterface() {
  CoreHandler::onInitialized->Add([] {
    QuestProgressDrawer::Init();
    CollectingManager::Ins()->Init();
  });
  GameUpdator::OnUpdateProgress->Add(
      [](const platform::AppUpdateRequest& request) { UIGameUpdateProgressor::OnUpdateProgress()(request); });
}

const WorldLocal<bool> resendingReports;

// The watcher says that the connection is back as soon as the device's network is, and while the server is away
// that comes every few seconds between failed probes; once the server answers again, it says nothing more. So the
// kept reports are tried again every few seconds for as long as some are kept and the device is online.
Task<> ResendKeptReports() {
  constexpr double kSecondsBetweenTries = 3;
  if (std::exchange(*resendingReports, true)) co_return;
  co_await LeaderboardRestAPI::SendKeptReports();
  const auto online = [] {
    const Ref<InternetConnectionWatcher> watcher = InternetConnectionWatcher::Ins();
    return watcher && watcher->HaveInternet();
  };
  while (!KeptScoreReports::Ins().Entries().empty() && online()) {
    co_await RealSeconds(kSecondsBetweenTries);
    co_await LeaderboardRestAPI::SendKeptReports();
  }
  *resendingReports = false;
}

// A score report that found no connection waits in the saves for it.
void WireScoreReports() {
  InternetConnectionWatcher::OnHaveConnection->Add([] { ResendKeptReports(); });
}

}  // namespace

void WireFolders() {
  WireAudio();
  WireAdverts();
  WireStore();
  WireSaveWarning();
  WireInterface();
  WireScoreReports();
}

}  // namespace korvel
