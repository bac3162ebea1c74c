/*
 * Waits until GameManager reports that it is initialised, lingers for 1.5 seconds, and then
 * switches its own node off.
 */
#include "game/screens/lobby/ui_loading_temp.h"

#include "game/model/lobby/game_manager.h"

namespace brontel {

Routine UILoadingTemp::LeaveAfterStartUp() {
  constexpr double kLingerSeconds = 1.5;
  co_await Until([] { return GameManager::Ins()->GetInit(); });
  co_await RealSeconds(kLingerSeconds);
  GetNode().SetActive(false);
}

}  // namespace brontel
