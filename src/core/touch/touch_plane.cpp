#include "core/touch/touch_plane.h"

#include "engine/physics/ray_queries.h"

namespace korvel {

void TouchPlane::OnAttached() {
  constexpr Vec3 kSlabSize{40, 0.1f, 40};
  SingletonComponent::OnAttached();
  GetNode().AddComponent<BoxCollider3D>().size = kSlabSize;
}

}  // namespace korvel
