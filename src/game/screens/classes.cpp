#include "game/screens/classes.h"

#include "game/battle/classes.h"
#include "game/screens/lobby/classes.h"
#include "game/screens/match/classes.h"

namespace brontel {

void RegisterScreensClasses() {
  RegisterBattleClasses();
  RegisterLobbyClasses();
  RegisterMatchScreenClasses();
}

}  // namespace brontel
