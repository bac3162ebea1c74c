/*
 * Hooks the button up on the first frame and looks up the tutorial manager only when clicked.
 */
#include "features/cheats/cheat_skip_button.h"

#include "engine/controls/button.h"
#include "features/tutorial/tutorial_manager.h"

namespace korvel {

void CheatSkipButton::OnFirstFrame() {
  GetNode().Get<Button>()->onClick.Add([] { TutorialManager::Ins()->EndTutorial(false); });
}

}  // namespace korvel
