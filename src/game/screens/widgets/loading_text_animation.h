#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/draw/label.h"

namespace brontel {

// "Loading", "Loading.", "Loading..", and round again.
class LoadingTextAnimation : public Component {
 public:
  void OnEnabled() override { Animate(); }
  void OnDisabled() override { StopAllRoutines(); }

 private:
  Routine Animate();

  Ref<Label> loadingText;
  // A term or a text.
  std::string baseText = "Loading";
  // If there is one, it takes the other's place while the device is offline.
  std::string offlineText;
  int maxDots = 3;
  float delay = 0.5f;

  FIELDS(LoadingTextAnimation, (Component), loadingText, baseText, offlineText, maxDots, delay)
};

}  // namespace brontel
