/*
 * Adds its step handlers to the tutorial manager when enabled and removes them when disabled,
 * provided there is a manager.
 */
#include "features/tutorial/tutorial_handler.h"

#include "features/tutorial/tutorial_manager.h"

namespace korvel {

void TutorialHandler::OnEnabled() {
  if (const auto manager = TutorialManager::Ins()) manager->RegisterHandlers(stepHandlers);
}

void TutorialHandler::OnDisabled() {
  if (const auto manager = TutorialManager::Ins()) manager->UnregisterHandlers(stepHandlers);
}

}  // namespace korvel
