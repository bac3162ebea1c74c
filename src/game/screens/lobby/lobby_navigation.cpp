/*
 * Sets the battle tab at the start, and while enabled turns each navigation event into a message
 * for the screen flow.
 */
#include "game/screens/lobby/lobby_navigation.h"

#include "engine/flow/messages.h"
#include "game/model/lobby/game_manager.h"

namespace brontel {

void LobbyNavigation::Start() { GameManager::Ins()->SetState(GameManager::State::BATTLE); }

void LobbyNavigation::OnEnabled() {
  // The message is built from the enum's own name, so renaming a state also changes the message:
  // BATTLE gives "TabBATTLE".
  GameManager::Ins()->OnNavigate.Add(
      this, [](GameManager::State tab) { Messages::Send(fmt::format("Tab{}", EnumName(tab))); });
}

void LobbyNavigation::OnDisabled() {
  if (const auto game = GameManager::Ins()) game->OnNavigate.RemoveAllOf(this);
}

}  // namespace brontel
