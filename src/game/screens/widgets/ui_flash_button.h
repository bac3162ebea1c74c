#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"

namespace brontel {

// Lights an image up and lets it fade back: when it is pressed, or on request.
class UIFlashButton : public Component, public PressHandler {
 public:
  // A negative time stands for `flashDuration`.
  Task<> Flash(float seconds = -1);

  void OnAttached() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override {}

 private:
  bool flashOnPointerDown = true;
  Color flashColor;
  float flashAmount = 1;
  float flashDuration = 0.2f;
  // In real seconds.
  float flashDelay = 0;
  // Those of its own node unless they are set.
  Ref<Button> button;
  Ref<Image> image;

  FIELDS(UIFlashButton, (Component), flashOnPointerDown, flashColor, flashAmount, flashDuration, flashDelay, button,
         image)
};

}  // namespace brontel
