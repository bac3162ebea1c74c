/*
 * Vector helpers and the plane mapping behind them: From builds the axes from scale and rotation,
 * Rotated borrows it for a bare turn, and Unapply goes back from a mapped point.
 */
#include "engine/base/geometry.h"

#include <cmath>

namespace engine {

Vec2 Normalized(Vec2 vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec2();
}

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::From({}, degrees, {1, 1}).Direction(vector); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The second test avoids 0/0 when the points coincide and maxDistance is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Vec2 Affine::Unapply(Vec2 point) const {
  const Vec2 offset = point - origin;
  const float determinant = x.x * y.y - x.y * y.x;
  // With axes (2, 0) and (0, 4) and offset (4, 8), the determinant is 8 and the result (2, 2).
  if (determinant != 0) return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / determinant;
  // With no inverse, the offset is projected on each axis by itself: (5, 6) along (0, 2) gives
  // 12/4 = 3.
  const auto along = [offset](Vec2 axis) { return axis == Vec2() ? 0 : glm::dot(offset, axis) / glm::dot(axis, axis); };
  return {along(x), along(y)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  // Absolute values add up the reach of both edges whatever their direction: a 2 by 2 square
  // turned by 45 degrees gets half sizes of about 1.41.
  const Vec2 half = (glm::abs(x * rect.Width()) + glm::abs(y * rect.Height())) * 0.5f;
  return {center - half, center + half};
}

}  // namespace engine
