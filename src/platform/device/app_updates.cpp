/*
 * Lets the caller follow an update through a shared object: StartUpdate keeps and returns the same
 * request, and CompleteUpdate marks it Installed one frame later, or only counts the install when
 * no update was started.
 */
#include "platform/device/app_updates.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"

namespace platform {

AppUpdates& AppUpdates::Ins() { return engine::Local<AppUpdates>(); }

engine::Task<std::optional<AppUpdateInfo>> AppUpdates::GetInfo() {
  ++infoRequests;
  co_await engine::NextFrame();
  co_return offer;
}

std::shared_ptr<AppUpdateRequest> AppUpdates::StartUpdate(AppUpdateOptions options) {
  startedWith = options;
  request = std::make_shared<AppUpdateRequest>();
  return request;
}

engine::Task<> AppUpdates::CompleteUpdate() {
  ++installs;
  co_await engine::NextFrame();
  if (request) request->status = AppUpdateStatus::Installed;
}

}  // namespace platform
