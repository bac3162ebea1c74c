/*
 * Turns the direction between two points into a heading.
 */
#include "core/scene/vector_ext.h"

#include <cmath>

namespace korvel::Vector3Ext {

float AngleY(Vec3 from, Vec3 to) {
  constexpr float kShortestDirection = 0.00001f;
  const Vec3 direction = to - from;
  // x comes before z, so the angle is measured from +z.
  return glm::length(direction) > kShortestDirection ? glm::degrees(std::atan2(direction.x, direction.z)) : 0;
}

}  // namespace korvel::Vector3Ext
