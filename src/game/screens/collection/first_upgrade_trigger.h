#pragma once

#include "features/tutorial/ui_tutorial_trigger.h"

namespace brontel {

// Starts the lesson on upgrades only for a user who has played, has never upgraded, and can pay for the first troop
// of the deck. Any first match pays for it, unless the app was closed before its rewards were taken.
class FirstUpgradeTrigger : public UITutorialTrigger {
 protected:
  bool CheckCondition() const override;

  FIELDS(FirstUpgradeTrigger, (UITutorialTrigger))
};

}  // namespace brontel
