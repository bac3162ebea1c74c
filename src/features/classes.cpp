#include "features/classes.h"

#include "features/cheats/classes.h"
#include "features/leaderboard/classes.h"
#include "features/tutorial/classes.h"
#include "game/battle/classes.h"

namespace korvel {

void RegisterFeaturesClasses() {
  brontel::RegisterBattleClasses();
  RegisterLeaderboardListClasses();
  RegisterTutorialClasses();
  RegisterCheatClasses();
}

}  // namespace korvel
