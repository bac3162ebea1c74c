#pragma once

#include <exception>
#include <string>

#include "engine/async/task.h"
#include "engine/data/fields.h"

namespace platform {

// The names appear in the log as they are spelled here.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavilableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing,
           UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

// The start of the cloud client. It is built into the game, so it is available with or without a network.
struct CloudServices {
  static CloudServices& Ins();

  // Also resumes the writes that an earlier run left in the queue.
  engine::Task<DependencyStatus> CheckDependencies() const;
  // Names this installation to the messaging service. A secret.
  engine::Task<std::string> InstallationToken();

  // What the check answers, or fails with.
  DependencyStatus status = DependencyStatus::Available;
  std::exception_ptr checkError;
  std::string installationToken;
};

}  // namespace platform
