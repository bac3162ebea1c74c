/*
 * Sets the display's render scale once, on the first frame, from the screen width at that moment.
 */
#include "ui/display/render_scaler.h"

#include "engine/window/display.h"

namespace korvel {

float RenderScaler::CalculateRenderScale(float screenWidth) const {
  constexpr float kLeastRatio = 0.6f;
  constexpr float kBaseScale = 0.7f;
  // A width of 1000 against 750 gives 0.75 and a scale of 0.925; the clamp keeps results between
  // 0.88 and 1.
  return Lerp(kBaseScale, 1.0f, std::clamp(designSize.width / screenWidth, kLeastRatio, 1.0f));
}

void RenderScaler::OnFirstFrame() {
  Display& display = Display::Current();
  display.renderScale = CalculateRenderScale(static_cast<float>(display.width));
}

}  // namespace korvel
