/*
 * Both curves here blend two neighbouring points with the same Hermite polynomial and differ in
 * their tangents: Evaluate takes limited slopes from SlopeAt, SplinePoint half the distance
 * between the points on either side.
 */
#include "engine/base/curve.h"

namespace engine {
namespace {

template <class T>
T Hermite(T from, T fromTangent, T to, T toTangent, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return from * (2 * t3 - 3 * t2 + 1) + fromTangent * (t3 - 2 * t2 + t) + to * (3 * t2 - 2 * t3) +
         toTangent * (t3 - t2);
}

// Keys that share a time give 0 instead of a division by zero.
float Secant(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

// The harmonic mean of the two neighbouring slopes keeps the curve between its keys.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t i) {
  if (i == 0) return Secant(keys[0], keys[1]);
  const float before = Secant(keys[i - 1], keys[i]);
  if (i + 1 == keys.size()) return before;
  const float after = Secant(keys[i], keys[i + 1]);
  // Slopes 1 and 3 give 1.5. Slopes 2 and -2 meet at a peak, where the curve must be level.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(time > keys.front().x)) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;
  // The time now lies before the last key, so the search ends inside the list and there are at
  // least two keys, as SlopeAt needs.
  std::size_t next = 1;
  while (keys[next].x <= time) ++next;
  const Vec2 from = keys[next - 1];
  const Vec2 to = keys[next];
  const float span = to.x - from.x;
  // Hermite runs over 0 to 1, so slopes per unit of time are scaled by the span.
  return Hermite(from.y, SlopeAt(keys, next - 1) * span, to.y, SlopeAt(keys, next) * span, (time - from.x) / span);
}

Vec2 SplinePoint(std::span<const Vec2> points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  // Repeats the end points, so the neighbours asked for at either end exist.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  const float position = Clamp01(t) * static_cast<float>(last);
  const int i = static_cast<int>(position);
  return Hermite(at(i), (at(i + 1) - at(i - 1)) * 0.5f, at(i + 1), (at(i + 2) - at(i)) * 0.5f,
                 position - static_cast<float>(i));
}

}  // namespace engine
