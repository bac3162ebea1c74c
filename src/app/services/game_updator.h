#pragma once

#include "core/singleton_component.h"
#include "platform/device/app_updates.h"

namespace korvel {

// Offers a newer version from the store: downloaded in the background, or in the store's own full-screen flow.
class GameUpdator : public SingletonComponent<GameUpdator> {
 public:
  using UpdateEvent = Event<const platform::AppUpdateRequest&>;

  // A request for trying the interface where there is no store.
  struct SimulateAppRequest : platform::AppUpdateRequest {
    void UpdateProgress(float progress) {
      downloadProgress = progress;
      done = progress >= 1;
    }
    void UpdateStatus(platform::AppUpdateStatus value) { status = value; }
  };

  static inline const WorldLocal<UpdateEvent> OnUpdateStarted;
  // Once a frame.
  static inline const WorldLocal<UpdateEvent> OnUpdateProgress;
  // Not for a download that failed or was cancelled.
  static inline const WorldLocal<UpdateEvent> OnUpdateCompleted;
  // While this has a handler, a finished download waits for InstallUpdate.
  static inline const WorldLocal<UpdateEvent> OnAskForInstallUpdate;

  // Only if the configuration has `autoUpdate`.
  void CheckForUpdate();
  static void InstallUpdate();

 private:
  Routine Check();
  Routine StartFlexibleUpdate(platform::AppUpdateOptions options);
  Routine StartImmediateUpdate(platform::AppUpdateOptions options);

  FIELDS(GameUpdator, (SingletonComponent))
};

}  // namespace korvel
