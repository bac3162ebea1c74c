#pragma once

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "features/cheats/cheat_button.h"

namespace korvel {

// Makes the chosen tutorial unplayed, so that its trigger can start it again.
class CheatTutorial : public CheatButton {
 public:
  void OnAttached() override;
  void OnEnabled() override;

 private:
  void OnReplayClick();

  Ref<Button> replayButton;
  Ref<Dropdown> dropdown;

  FIELDS(CheatTutorial, (CheatButton), replayButton, dropdown)
};

}  // namespace korvel
