#pragma once

#include "core/prelude.h"
#include "engine/draw/label.h"

namespace korvel {

// A developer's overlay in the top right corner: frame time, frame rate, resolution and pixel density.
class FPSDisplay : public Component {
 public:
  void OnAttached() override;
  void OnFrame() override;

  // The height of the box, in lines.
  int line = 2;

 private:
  float deltaTime = 0;
  Ref<Label> timing;
  Ref<Label> resolution;

  FIELDS(FPSDisplay, (Component), line)
};

}  // namespace korvel
