#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// The logical screen, in pixels, with y up. The window only scales it.
inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: `t` may leave [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return static_cast<T>(from + (to - from) * t);
}

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
// Turns anticlockwise.
Vec2 Rotated(Vec2 vector, float degrees);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A mapping of the plane: where the two unit vectors and the origin land.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }

  // The point that lands on `point`. An axis that is scaled to nothing gives 0.
  Vec2 Unapply(Vec2 point) const;
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
