#pragma once

#include "engine/scene/component.h"

namespace engine {

// Clips what is below its node, for eyes and fingers, to the node's rectangle (upright on the screen).
class Mask final : public Component {
 public:
  // Taken off every side.
  float inset = 0;

  FIELDS(Mask, (Component), inset)
};

}  // namespace engine
