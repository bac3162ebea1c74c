#include "features/tutorial/ui_tutorial_step_focus.h"

#include "features/tutorial/tutorial_manager.h"

namespace korvel {

bool UITutorialStepFocus::Serves(int stepId) const {
  return std::ranges::count(tutorialStepIds, stepId, &TutorialStepId::stepId) > 0;
}

void UITutorialStepFocus::OnEnabled() {
  if (const auto manager = TutorialManager::Ins()) manager->RegisterStepFocus(*this);
}

void UITutorialStepFocus::OnDisabled() {
  if (const auto manager = TutorialManager::Ins()) manager->UnregisterStepFocus(*this);
}

}  // namespace korvel
