/*
 * Evaluates a Catmull-Rom curve through the control points, by segment and fraction t.
 */
#include "ui/spline/catmull_rom_spline.h"

namespace korvel {

Vec2 Point::GetPosition() const {
  Vec2 position = GetNode().Position();
  // Drawn anew at each call, so a jittering point bends the curve differently each time.
  if (useNoise && noiseX) position.x += Chance().Float(-noiseRadius, noiseRadius);
  if (useNoise && noiseY) position.y += Chance().Float(-noiseRadius, noiseRadius);
  return position;
}

int CatmullRomSpline::GetNextIdx(int idx) const {
  if (idx + 1 < std::ssize(controlPoints)) return idx + 1;
  return isLooping && !controlPoints.empty() ? 0 : -1;
}

std::optional<Vec2> CatmullRomSpline::GetPosition(int segment, float t) const {
  const int count = static_cast<int>(controlPoints.size());
  if (count == 0 || (!isLooping && (segment == 0 || segment >= count - 2))) return std::nullopt;
  // Adding count keeps the index from going negative: of 5 points, step -1 from segment 0 gives 4.
  const auto at = [&](int step) { return controlPoints[(segment + step + count) % count]->GetPosition(); };
  const auto [p0, p1, p2, p3] = std::array{at(-1), at(0), at(1), at(2)};
  const Vec2 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec2 cube = 3.0f * p1 - p0 - 3.0f * p2 + p3;
  // Gives p1 at t = 0 and p2 at t = 1.
  return p1 + 0.5f * t * (p2 - p0 + t * (square + t * cube));
}

}  // namespace korvel
