/*
 * Each flow waits a frame, then answers with its preset flag as it stands by then; launches are
 * counted before the wait.
 */
#include "platform/device/app_review.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"

namespace platform {

AppReview& AppReview::Ins() { return engine::Local<AppReview>(); }

engine::Task<bool> AppReview::RequestFlow() const {
  co_await engine::NextFrame();
  co_return requestSucceeds;
}

engine::Task<bool> AppReview::LaunchFlow() {
  ++launches;
  co_await engine::NextFrame();
  co_return launchSucceeds;
}

}  // namespace platform
