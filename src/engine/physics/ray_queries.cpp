/*
 * Tests rays against boxes by taking the ray into each node's own space, where the box is upright.
 * Distances stay in world units, since the local step is what one world unit along the ray becomes
 * there. Raycast picks the nearest from RaycastAll, so both pass over the same boxes.
 */
#include "engine/physics/ray_queries.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace engine {
namespace {

Vec3 ToLocal(const Node& node, Vec3 point) { return Vec3(node.ToLocal(Vec2(point)), point.z - node.WorldDepth()); }

}  // namespace

// The ray is in the box where it is between each pair of opposite faces at once.
std::optional<float> BoxCollider3D::Intersect(const Ray& ray) const {
  const Vec3 start = ToLocal(GetNode(), ray.origin);
  const Vec3 step = ToLocal(GetNode(), ray.At(1)) - start;
  // Starting at 0 rules out a box wholly behind the origin, whose leave is negative.
  float enter = 0;
  float leave = kUnlimitedRay;
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    const float toCenter = center[axis] - start[axis];
    const float halfSize = size[axis] / 2;
    // The ray runs parallel to these faces, so it is between them for its whole length or not at
    // all.
    if (step[axis] == 0) {
      if (std::abs(toCenter) > halfSize) return std::nullopt;
      continue;
    }
    const float middle = toCenter / step[axis];
    const float reach = std::abs(halfSize / step[axis]);
    // From -5 with a step of 1, a box of size 2 around 0 has middle 5 and reach 1, so the ray is
    // between these faces from 4 to 6.
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask layers) {
  std::vector<RaycastHit> hits;
  for (const Ref<BoxCollider3D>& box : FindAllInScene<BoxCollider3D>()) {
    Node& node = box->GetNode();
    // A scale of 0 cannot be undone, so such a node has no local space to take the ray into.
    const bool isFlat = node.WorldScale().x * node.WorldScale().y == 0;
    if (!box->IsEnabled() || isFlat || (layers & MaskOf(node.layer)) == 0) continue;
    const std::optional<float> distance = box->Intersect(ray);
    if (distance && *distance <= length) hits.push_back({node, ray.At(*distance), *distance});
  }
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, length, layers);
  if (hits.empty()) return std::nullopt;
  return std::ranges::min(hits, {}, &RaycastHit::distance);
}

}  // namespace engine
