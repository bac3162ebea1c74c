/*
 * Registers the classes of the shared features and then of each screen by calling their registrars
 * in turn; a new screen folder needs its call here.
 */
#include "game/screens/classes.h"

#include "features/classes.h"
#include "game/screens/collection/classes.h"
#include "game/screens/lobby/classes.h"
#include "game/screens/match/classes.h"
#include "game/screens/ranking/classes.h"
#include "game/screens/trophy_road/classes.h"

namespace brontel {

void RegisterScreensClasses() {
  korvel::RegisterFeaturesClasses();
  RegisterLobbyClasses();
  RegisterCollectionClasses();
  RegisterTrophyRoadClasses();
  RegisterRankingClasses();
  RegisterMatchScreenClasses();
}

}  // namespace brontel
