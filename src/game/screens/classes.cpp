#include "game/screens/classes.h"

#include "game/battle/classes.h"
#include "game/screens/collection/classes.h"
#include "game/screens/lobby/classes.h"
#include "game/screens/match/classes.h"
#include "game/screens/trophy_road/classes.h"

namespace brontel {

void RegisterScreensClasses() {
  RegisterBattleClasses();
  RegisterLobbyClasses();
  RegisterCollectionClasses();
  RegisterTrophyRoadClasses();
  RegisterMatchScreenClasses();
}

}  // namespace brontel
