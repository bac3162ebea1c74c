#pragma once

#include "engine/async/task.h"

namespace platform {

// The store's rating dialog. There is no store here, so nothing is shown. Each task answers whether it succeeded.
struct AppReview {
  static AppReview& Ins();

  engine::Task<bool> RequestFlow() const;
  engine::Task<bool> LaunchFlow();

  bool requestSucceeds = true;
  bool launchSucceeds = true;
  int launches = 0;
};

}  // namespace platform
