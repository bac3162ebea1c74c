#pragma once

#include "core/prelude.h"

namespace brontel {

// A cover that goes a moment after the game has started up.
class UILoadingTemp : public Component {
 public:
  void OnEnabled() override { LeaveAfterStartUp(); }

 private:
  Routine LeaveAfterStartUp();

  FIELDS(UILoadingTemp, (Component))
};

}  // namespace brontel
