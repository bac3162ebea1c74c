#pragma once

#include "core/prelude.h"
#include "engine/controls/progressor.h"
#include "platform/device/app_updates.h"

namespace korvel {

// The download bar of an in-app update; it shows only while one is downloading.
class UIGameUpdateProgressor : public Component {
 public:
  // Raised by the update checker with each report.
  static Event<const platform::AppUpdateRequest&>& OnUpdateProgress();

  void OnFirstFrame() override;

 private:
  void ShowProgress(const platform::AppUpdateRequest& request);
  void ShowTargets(bool visible) const;

  Ref<Progressor> progressor;

  FIELDS(UIGameUpdateProgressor, (Component), progressor)
};

}  // namespace korvel
