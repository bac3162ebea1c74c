/*
 * Marks where the node is in each late frame, drops marks that have grown too old, and draws the
 * rest as one ribbon in world space.
 */
#include "engine/draw/world/trail_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {

void TrailRenderer::OnLateFrame() {
  for (Mark& mark : marks) mark.age += DeltaTime();
  while (!marks.empty() && marks.front().age >= seconds) marks.pop_front();
  const Vec2 position = GetNode().Position();
  if (marks.empty() || marks.back().position != position) marks.push_back({position});
}

void TrailRenderer::Draw(Painter& painter) const {
  std::vector<RibbonPoint> ribbon;
  for (const Mark& mark : marks) {
    // A mark 0.05 seconds old in a trail of 0.2 keeps 0.75 of its width and opacity.
    const float freshness = 1 - mark.age / seconds;
    ribbon.push_back({mark.position, width * freshness, {1, 1, 1, freshness}});
  }
  painter.UseWorldSpace();
  painter.DrawRibbon(ribbon);
}

}  // namespace engine
