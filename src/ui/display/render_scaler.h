#pragma once

#include "core/prelude.h"
#include "core/size.h"

namespace korvel {

// Draws with fewer pixels on a screen that is wider than the design.
class RenderScaler : public Component {
 public:
  float CalculateRenderScale(float screenWidth) const;

  void OnFirstFrame() override;

  Size designSize{750, 1334};

  FIELDS(RenderScaler, (Component), designSize)
};

}  // namespace korvel
