#pragma once

#include "core/prelude.h"

namespace brontel {

// Fades the CanvasGroup of its node in and out, for things that must go on working while they are out of sight.
class UIFader : public Component {
 public:
  void SetVisible(bool visible);

 private:
  float seconds = 0.12f;

  FIELDS(UIFader, (Component), seconds)
};

}  // namespace brontel
