#pragma once

#include "features/cheats/cheat_button.h"

namespace korvel {

// Its node's button ends the running tutorial as finished.
class CheatSkipButton : public CheatButton {
 public:
  void OnFirstFrame() override;

  FIELDS(CheatSkipButton, (CheatButton))
};

}  // namespace korvel
