#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades or disables everything at and below its node. Groups inside one another multiply.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  // Off: controls below do not react, though they still stop a finger.
  bool interactable = true;
  // Off: fingers pass through.
  bool blocksHits = true;

  FIELDS(CanvasGroup, (Component), alpha, interactable, blocksHits)
};

}  // namespace engine
