/*
 * Adds up the listed nodes' sizes without spacing: widths 100 and 50 give 150, while an axis that
 * isn't fitted keeps its size.
 */
#include "game/screens/widgets/child_size_fitter.h"

namespace brontel {

Routine ChildSizeFitter::FitNextFrame() {
  co_await NextFrame();
  Vec2 sum;
  for (const Ref<Node>& child : childRects) sum += child->Size();
  const Vec2 own = GetNode().Size();
  GetNode().SetSize({fitHorizontal ? sum.x : own.x, fitVertical ? sum.y : own.y});
}

}  // namespace brontel
