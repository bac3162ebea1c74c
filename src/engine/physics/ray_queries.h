#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"

// Rays through the scene's three coordinates, the third being a node's depth. They serve picking by touch, and have
// nothing to do with the colliders that the solver moves.
namespace engine {

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction{0, 0, 1};  // Of length 1.
};

// A box that rays can hit, on the layer of its node. It turns and scales with the node in the plane.
class BoxCollider3D final : public Component {
 public:
  // How far along the ray the box begins: 0 for a ray that starts inside it.
  std::optional<float> Intersect(const Ray& ray) const;

  Vec3 center;
  Vec3 size{1, 1, 1};

  FIELDS(BoxCollider3D, (Component), center, size)
};

struct RaycastHit {
  Ref<Node> node;
  Vec3 point;
  float distance = 0;
};

inline constexpr float kUnlimitedRay = std::numeric_limits<float>::infinity();

// The hits on enabled boxes, in the order of the scene.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length = kUnlimitedRay, LayerMask layers = kAllLayers);
// The nearest of them.
std::optional<RaycastHit> Raycast(const Ray& ray, float length = kUnlimitedRay, LayerMask layers = kAllLayers);

}  // namespace engine
