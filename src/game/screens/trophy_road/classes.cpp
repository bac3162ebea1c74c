/*
 * Registers the trophy road's components, each under a string equal to its class name. No compiler
 * checks the strings, so a rename has to touch both. UIProgressBarIndicator and
 * UIUnlockTroopButton arrive through the includes of ui_trophy_milestone.h, which also declares
 * UITrophyReward.
 */
#include "game/screens/trophy_road/classes.h"

#include "game/screens/trophy_road/ui_complete_milestone.h"
#include "game/screens/trophy_road/ui_diamond_reward.h"
#include "game/screens/trophy_road/ui_trophy_milestone.h"
#include "game/screens/trophy_road/ui_trophy_unit.h"
#include "game/screens/trophy_road/ui_unlock_new_troop.h"

namespace brontel {

void RegisterTrophyRoadClasses() {
  RegisterClass<UICompleteMilestone>("UICompleteMilestone");
  RegisterClass<UIDiamondReward>("UIDiamondReward");
  RegisterClass<UIProgressBarIndicator>("UIProgressBarIndicator");
  RegisterClass<UITrophyMilestone>("UITrophyMilestone");
  RegisterClass<UITrophyReward>("UITrophyReward");
  RegisterClass<UITrophyUnit>("UITrophyUnit");
  RegisterClass<UIUnlockNewTroop>("UIUnlockNewTroop");
  RegisterClass<UIUnlockTroopButton>("UIUnlockTroopButton");
}

}  // namespace brontel
