/*
 * Starts a tutorial one frame after being enabled, provided it is still unplayed and its
 * prerequisite has been played.
 */
#include "features/tutorial/ui_tutorial_trigger.h"

#include "economy/user_tutorial.h"
#include "features/tutorial/tutorial_manager.h"

namespace korvel {

void UITutorialTrigger::OnEnabled() {
  if (activeOnStart) TriggerUpdate();
}

Routine UITutorialTrigger::TriggerUpdate() {
  co_await NextFrame();
  if (CheckCondition() && !UserTutorial::Ins().IsTutorialPlayed(tutorialId)) {
    TutorialManager::Ins()->StartTutorial(tutorialId);
  }
}

bool UITutorialTrigger::CheckCondition() const {
  const auto tutorial = TutorialAsset::Ins()->FindTutorial(tutorialId);
  // An id without an asset entry passes as well, and kNoId means that there is no prerequisite.
  return !tutorial || tutorial->dependOnTutorial == kNoId ||
         UserTutorial::Ins().IsTutorialPlayed(tutorial->dependOnTutorial);
}

}  // namespace korvel
