#include "core/touch/touch_plane.h"

#include "engine/physics/ray_queries.h"

namespace korvel {

void TouchPlane::OnAttached() {
  constexpr Vec3 kSlabSize{40, 0.1f, 40};
  // A layer of its own: on a target's layer it would catch the next touch-down first.
  constexpr int kLayer = 31;
  SingletonComponent::OnAttached();
  GetNode().layer = kLayer;
  GetNode().AddComponent<BoxCollider3D>().size = kSlabSize;
}

}  // namespace korvel
