#pragma once

#include "core/singleton_component.h"

namespace brontel {

// Shakes the battle's camera. Shakes add up, but never beyond the bounds.
class CameraManager : public SingletonComponent<CameraManager> {
 public:
  void Shake(float duration, float magnitude) { ShakeRoutine(duration, magnitude); }
  void OnLateFrame() override;

 private:
  Routine ShakeRoutine(float duration, float magnitude);

  Rect shakeBounds{Vec2(-1.5f), Vec2(1.5f)};
  Vec2 originalPos;
  std::optional<Vec2> pendingShakes;  // Their sum in this frame.

  FIELDS(CameraManager, (SingletonComponent), shakeBounds, originalPos)
};

}  // namespace brontel
