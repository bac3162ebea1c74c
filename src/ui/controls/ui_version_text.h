/*
 * Writes the app version with a leading "v" into `versionTxt` on attachment, so the label must be
 * set by then.
 */
#pragma once

#include "core/prelude.h"
#include "engine/draw/label.h"
#include "platform/device/app_info.h"

namespace korvel {

class UIVersionText : public Component {
 public:
  void OnAttached() override { versionTxt->SetText(fmt::format("v{}", platform::AppInfo::kVersion)); }

  Ref<Label> versionTxt;

  FIELDS(UIVersionText, (Component), versionTxt)
};

}  // namespace korvel
