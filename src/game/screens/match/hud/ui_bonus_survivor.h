#pragma once

#include "core/prelude.h"
#include "engine/draw/canvas_group.h"

namespace brontel {

// The bonus that floats up from one surviving troop. It lives in the battlefield's space.
class UIBonusSurvivor : public Component {
 public:
  void Show() const;

 private:
  Ref<Node> rectransform;
  Ref<CanvasGroup> canvasGroup;
  float moveAmount = 0;
  float duration = 0;
  float targetScale = 0.05f;

  FIELDS(UIBonusSurvivor, (Component), rectransform, canvasGroup, moveAmount, duration, targetScale)
};

// Marks each survivor as a won match counts them off.
class UISpawnBonusSurvivors : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void SpawnUIBonusSurvivor(Vec2 position) const;

  Template template_;

  FIELDS(UISpawnBonusSurvivors, (Component), template_)
};

}  // namespace brontel
