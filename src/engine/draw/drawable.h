#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

// A component that shows something while it is enabled.
class Drawable : public Component {
 public:
  // Changes no game state: a frame may well not be drawn.
  virtual void Draw(Painter& painter) const = 0;

  Color color;
  // Mixes what is drawn towards `flashColor`: 0 not at all, 1 wholly.
  Color flashColor;
  float flashAmount = 0;
  // Adds light instead of covering what is behind.
  bool additive = false;

  FIELDS(Drawable, (Component), color, flashColor, flashAmount, additive)
};

}  // namespace engine
