#include "game/screens/classes.h"

#include "game/battle/classes.h"
#include "game/screens/lobby/classes.h"

namespace brontel {

void RegisterScreensClasses() {
  RegisterBattleClasses();
  RegisterLobbyClasses();
}

}  // namespace brontel
