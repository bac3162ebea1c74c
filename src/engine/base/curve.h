#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// A smooth function through (time, value) keys that never overshoots them; level before the first and after the last.
// Authored as [[0, 0], [0.5, 1], [1, 0]].
struct Curve {
  std::vector<Vec2> keys;

  // 0 without keys.
  float Evaluate(float time) const;
};

// The point at `t` in [0, 1] on the Catmull-Rom spline through `points`, which must not be empty.
Vec2 SplinePoint(std::span<const Vec2> points, float t);

}  // namespace engine
