/*
 * Enters a focus marker with the tutorial manager while it is enabled, and tells which steps it
 * serves.
 */
#include "features/tutorial/ui_tutorial_step_focus.h"

#include "features/tutorial/tutorial_manager.h"

namespace korvel {

std::vector<int> UITutorialStepFocus::StepIds() const {
  std::vector<int> ids;
  for (const TutorialStepId& step : tutorialStepIds) ids.push_back(step.stepId);
  return ids;
}

bool UITutorialStepFocus::Serves(int stepId) const { return std::ranges::count(StepIds(), stepId) > 0; }

void UITutorialStepFocus::OnEnabled() {
  // Without a manager at this moment the marker stays unregistered, since nothing here tries again
  // until it is next enabled.
  if (const auto manager = TutorialManager::Ins()) manager->RegisterStepFocus(*this);
}

void UITutorialStepFocus::OnDisabled() {
  if (const auto manager = TutorialManager::Ins()) manager->UnregisterStepFocus(*this);
}

}  // namespace korvel
