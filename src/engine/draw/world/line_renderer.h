#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/renderer.h"

namespace engine {

// A band through a list of points.
class LineRenderer : public Renderer {
 public:
  void Draw(Painter& painter) const override;

  std::vector<Vec2> points;
  float width = 0.1f;
  // Off: the points are in the node's own space.
  bool worldSpace = false;

  FIELDS(LineRenderer, (Renderer), points, width, worldSpace)
};

}  // namespace engine
