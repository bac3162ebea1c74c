/*
 * Paints four strips around the node's rectangle and takes hits everywhere but inside it.
 */
#include "features/tutorial/overlay/cut_out_shade.h"

#include "engine/draw/painter.h"
#include "engine/draw/screen.h"

namespace korvel {

bool CutOutShade::Hits(Vec2 local) const {
  // With a rim of 5, a hole of 100 by 60 lets fingers through in its inner 90 by 50.
  const Rect hole = GetNode().LocalRect();
  return !Rect{hole.min + rim, hole.max - rim}.Contains(local);
}

void CutOutShade::Draw(Painter& painter) const {
  const Rect hole = GetNode().LocalRect();
  // Including the hole keeps the strips from turning inside out when it reaches past the screen.
  const Vec2 min = glm::min(hole.min, ScreenToLocal(GetNode(), kScreenRect.min));
  const Vec2 max = glm::max(hole.max, ScreenToLocal(GetNode(), kScreenRect.max));
  painter.FillRect({min, {max.x, hole.min.y}});
  painter.FillRect({{min.x, hole.max.y}, max});
  painter.FillRect({{min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  painter.FillRect({{hole.max.x, hole.min.y}, {max.x, hole.max.y}});
  if (sprite) Image::Draw(painter);
}

}  // namespace korvel
