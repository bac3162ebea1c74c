#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"

namespace brontel {

// The way into the developer's cheats, under a launch profile that allows them.
class UICheatButton : public Component {
 public:
  void OnAttached() override;

 private:
  void ShowCheatPopup();

  Ref<Node> cheatCanvas;
  Ref<Button> button;

  FIELDS(UICheatButton, (Component), cheatCanvas, button)
};

}  // namespace brontel
