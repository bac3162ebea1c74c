#pragma once

#include "core/prelude.h"
#include "engine/layout/safe_area.h"

namespace korvel {

// A strip under the banner, of its height and there only while it is.
class UIAdsBannerBackground : public Component {
 public:
  void OnFirstFrame() override;

  // Its lower inset is added to the height.
  Ref<SafeArea> safeArea;

 private:
  void UpdateBannerBackground(bool visible);

  FIELDS(UIAdsBannerBackground, (Component), safeArea)
};

}  // namespace korvel
