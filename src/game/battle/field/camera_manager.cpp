/*
 * Running shakes each add a random jolt per frame to one shared sum, which the late frame takes,
 * empties and applies to the camera's rest position within the bounds.
 */
#include "game/battle/field/camera_manager.h"

#include "game/battle/field/battle_math.h"

namespace brontel {
namespace {

constexpr float kReturnRate = 10;  // Per second.

}  // namespace

Routine CameraManager::ShakeRoutine(float duration, float magnitude) {
  for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
    const Vec2 jolt{Utils::DecorChance().Float(-1, 1), Utils::DecorChance().Float(-1, 1)};
    pendingShakes = pendingShakes.value_or(Vec2()) + jolt * magnitude;
    co_await NextFrame();
  }
}

void CameraManager::OnLateFrame() {
  Node& camera = GetNode();
  if (const auto shake = std::exchange(pendingShakes, std::nullopt)) {
    camera.SetLocalPosition(glm::clamp(originalPos + *shake, shakeBounds.min, shakeBounds.max));
  } else {
    // The clamp matters on long frames: at 0.2 seconds the product is 2, which would overshoot.
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), originalPos, Clamp01(DeltaTime() * kReturnRate)));
  }
}

}  // namespace brontel
