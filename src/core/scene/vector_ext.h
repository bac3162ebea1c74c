#pragma once

#include <glm/vec4.hpp>

#include "core/prelude.h"

namespace korvel::Vector3Ext {

inline float SqrDistance(Vec3 from, Vec3 to) { return glm::dot(to - from, to - from); }
inline float Distance(Vec3 from, Vec3 to) { return glm::distance(from, to); }
// The heading about the vertical axis, in degrees: 0 along +z, 90 along +x, and 0 for coincident points.
float AngleY(Vec3 from, Vec3 to);

}  // namespace korvel::Vector3Ext

namespace korvel::Vector2Ext {

inline float SqrDistance(Vec2 from, Vec2 to) { return glm::dot(to - from, to - from); }
inline float Distance(Vec2 from, Vec2 to) { return glm::distance(from, to); }
inline Vec3 ToVector3(Vec2 from, float z = 0) { return {from.x, from.y, z}; }
// The heading on a map: 0 along +y, 90 along +x.
inline float AngleY(Vec2 from, Vec2 to) { return Vector3Ext::AngleY({from.x, 0, from.y}, {to.x, 0, to.y}); }

}  // namespace korvel::Vector2Ext

namespace korvel::Vector4Ext {

inline Vec3 ToXYZ(glm::vec4 v) { return {v.x, v.y, v.z}; }

}  // namespace korvel::Vector4Ext
