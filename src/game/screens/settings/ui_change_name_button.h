#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"

namespace brontel {

// Stores what a field holds as the player's name, whatever its length.
class UIChangeNameButton : public Component {
 public:
  void OnFirstFrame() override;

 private:
  void OnClick();

  Ref<InputField> inputName;
  // That of its own node unless it is set.
  Ref<Button> button;

  FIELDS(UIChangeNameButton, (Component), inputName, button)
};

}  // namespace brontel
