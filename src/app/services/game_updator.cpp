/*
 * Looks for a newer version when the configuration allows it, and runs the flexible or the
 * immediate flow. Check picks the flow. The flexible one reports through the events, and may leave
 * a finished download waiting in installIsWaiting until InstallUpdate is called.
 */
#include "app/services/game_updator.h"

#include <utility>

#include "content/config/global_config.h"

namespace korvel {
namespace {

using platform::AppUpdateOptions;
using platform::AppUpdates;

const WorldLocal<bool> installIsWaiting;

// With stalenessDays at 3, a version of 2 days or of unknown age is not due and one of 3 days is;
// at 0 or less, whatever is available is due.
bool IsDue(const platform::AppUpdateInfo& info) {
  const int stalenessDays = GlobalConfig::Ins()->stalenessDays;
  return info.available && (stalenessDays <= 0 || (info.stalenessDays && *info.stalenessDays >= stalenessDays));
}

}  // namespace

void GameUpdator::CheckForUpdate() {
  if (GlobalConfig::Ins()->autoUpdate) Check();
}

void GameUpdator::InstallUpdate() {
  // The exchange clears the flag, so a second call, or one before a download waits, does nothing.
  if (std::exchange(*installIsWaiting, false)) AppUpdates::Ins().CompleteUpdate();
}

Routine GameUpdator::Check() {
  const std::optional<platform::AppUpdateInfo> info = co_await AppUpdates::Ins().GetInfo();
  if (!info || !IsDue(*info)) co_return;
  const AppUpdateOptions options{.immediate = GlobalConfig::Ins()->updateType == UpdateType::Immediate,
                                 .allowAssetPackDeletion = info->flexibleAllowed};
  co_await (options.immediate ? StartImmediateUpdate(options) : StartFlexibleUpdate(options));
}

Routine GameUpdator::StartFlexibleUpdate(AppUpdateOptions options) {
  const auto request = AppUpdates::Ins().StartUpdate(options);
  (*OnUpdateStarted)(*request);
  while (!request->done) {
    (*OnUpdateProgress)(*request);
    co_await NextFrame();
  }
  // The loop also ends on a failure, so the status and the error decide here.
  if (request->status != platform::AppUpdateStatus::Downloaded || !request->error.empty()) {
    (*OnUpdateProgress)(*request);  // The last report takes the progress bar away.
    co_return;
  }
  (*OnUpdateCompleted)(*request);
  // With no handler nobody would call InstallUpdate, so the install goes ahead at once. Otherwise
  // the flag is set before the event, so that a handler may call InstallUpdate directly.
  if (OnAskForInstallUpdate->IsEmpty()) {
    co_await AppUpdates::Ins().CompleteUpdate();
  } else {
    *installIsWaiting = true;
    (*OnAskForInstallUpdate)(*request);
  }
}

// The store restarts the app before this ends.
Routine GameUpdator::StartImmediateUpdate(AppUpdateOptions options) {
  const auto request = AppUpdates::Ins().StartUpdate(options);
  co_await Until([request] { return request->done; });
  LogError("StartImmediateUpdate should not be reach");
}

}  // namespace korvel
