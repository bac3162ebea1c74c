/*
 * Switches hit blocking at once, while the alpha follows in real time.
 */
#include "game/screens/widgets/ui_fader.h"

#include "engine/draw/canvas_group.h"
#include "engine/tween/tweens.h"

namespace brontel {

void UIFader::SetVisible(bool visible) {
  CanvasGroup& group = *GetNode().Get<CanvasGroup>();
  group.blocksHits = visible;
  // Ends a fade still under way, so two tweens don't pull at the same alpha.
  tween::Kill(&group);
  tween::Field(group, group.alpha, visible ? 1 : 0, seconds).InRealTime();
}

}  // namespace brontel
