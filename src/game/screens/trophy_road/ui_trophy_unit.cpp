/*
 * Writes the user's trophies into a label on enabling and whenever OnUpdateUserData or OnUpdateElo
 * fires, without the wait that UITrophyMilestone puts before its redraw.
 */
#include "game/screens/trophy_road/ui_trophy_unit.h"

#include "game/model/lobby/game_manager.h"

namespace brontel {

void UITrophyUnit::OnEnabled() {
  GameManager::Ins()->OnUpdateUserData.Add(this, &UITrophyUnit::UpdateUI);
  GameManager::Ins()->OnUpdateElo.Add(this, &UITrophyUnit::UpdateUI);
  UpdateUI();
}

void UITrophyUnit::OnDisabled() {
  if (const auto game = GameManager::Ins()) {
    game->OnUpdateUserData.RemoveAllOf(this);
    game->OnUpdateElo.RemoveAllOf(this);
  }
}

void UITrophyUnit::UpdateUI() const { valueText->SetText(std::to_string(GameManager::Ins()->UserElo())); }

}  // namespace brontel
