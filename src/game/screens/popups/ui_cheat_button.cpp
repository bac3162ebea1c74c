/*
 * Opens the cheat popup on a click, and on attaching switches cheatCanvas on or off as
 * GlobalConfig says.
 */
#include "game/screens/popups/ui_cheat_button.h"

#include "content/config/global_config.h"
#include "game/screens/lobby/ui_manager.h"

namespace brontel {

void UICheatButton::OnAttached() {
  button->onClick.Add(this, &UICheatButton::ShowCheatPopup);
  cheatCanvas->SetActive(GlobalConfig::CheatEnabled());
}

void UICheatButton::ShowCheatPopup() { UIManager::ShowPopup("Cheat"); }

}  // namespace brontel
