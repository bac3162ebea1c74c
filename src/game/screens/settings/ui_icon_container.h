#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"

namespace brontel {

// A tile with one of the profile icons.
class UIIconContainer : public Component {
 public:
  void SetIcon(int index);
  void SetChosen(bool chosen) { chosenMark->SetActive(chosen); }
  Button& GetButton() const { return *button; }

 private:
  Ref<Button> button;
  Ref<Image> icon;
  Ref<Node> chosenMark;

  FIELDS(UIIconContainer, (Component), button, icon, chosenMark)
};

}  // namespace brontel
