#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"

namespace korvel {

// A control point of a spline, which may jitter.
class Point : public Component {
 public:
  Vec2 GetPosition() const;
  float Distance(const Point& other) const { return glm::distance(GetNode().Position(), other.GetNode().Position()); }

  bool useNoise = false;
  float noiseRadius = 0;
  bool noiseX = false;
  bool noiseY = false;

  FIELDS(Point, (Component), useNoise, noiseRadius, noiseX, noiseY)
};

// A smooth curve through its control points. Segment i runs from point i to the next.
class CatmullRomSpline : public Component {
 public:
  int MaxStep() const { return std::max(static_cast<int>(1 / resolution), 1); }
  // -1 after the last point of a spline that does not loop.
  int GetNextIdx(int idx) const;
  // None on the first segment and the last two of a spline that does not loop.
  std::optional<Vec2> GetPosition(int segment, float t) const;

  std::vector<Ref<Point>> controlPoints;
  bool isLooping = true;
  float resolution = 0.2f;

  FIELDS(CatmullRomSpline, (Component), controlPoints, isLooping, resolution)
};

}  // namespace korvel
