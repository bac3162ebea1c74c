/*
 * Hands its points to the painter as one ribbon of even width, choosing world space first if
 * asked.
 */
#include "engine/draw/world/line_renderer.h"

#include "engine/draw/painter.h"

namespace engine {

void LineRenderer::Draw(Painter& painter) const {
  std::vector<RibbonPoint> ribbon;
  for (const Vec2& point : points) ribbon.push_back({point, width});
  if (worldSpace) painter.UseWorldSpace();
  painter.DrawRibbon(ribbon);
}

}  // namespace engine
