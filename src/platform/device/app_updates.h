#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"

namespace platform {

enum class AppUpdateStatus { Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

struct AppUpdateInfo {
  bool available = false;
  // Days since the store first offered the update.
  std::optional<int> stalenessDays;
  bool flexibleAllowed = true;
};

struct AppUpdateOptions {
  bool immediate = false;
  bool allowAssetPackDeletion = false;
};

// An update under way; the store changes it from frame to frame.
struct AppUpdateRequest {
  bool done = false;
  AppUpdateStatus status = AppUpdateStatus::Pending;
  // Empty while all is well.
  std::string error;
  // 0 to 1.
  float downloadProgress = 0;
  std::uint64_t bytesDownloaded = 0;
  std::uint64_t totalBytesToDownload = 0;
};

// The store's in-app updates. There is no store here: it offers none, unless `offer` is changed.
struct AppUpdates {
  static AppUpdates& Ins();

  // None if the store cannot be asked.
  engine::Task<std::optional<AppUpdateInfo>> GetInfo();
  std::shared_ptr<AppUpdateRequest> StartUpdate(AppUpdateOptions options);
  // Installs the downloaded update.
  engine::Task<> CompleteUpdate();

  std::optional<AppUpdateInfo> offer = AppUpdateInfo();

  int infoRequests = 0;
  std::optional<AppUpdateOptions> startedWith;
  std::shared_ptr<AppUpdateRequest> request;
  int installs = 0;
};

}  // namespace platform
