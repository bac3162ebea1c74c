/*
 * Registers the component classes of the match screens, each under a string that equals its class
 * name. It is a flat run of calls that keeps no state of its own, and a class joins it by hand,
 * with one more line.
 */
#include "game/screens/match/classes.h"

#include "game/screens/match/cards/ui_card_face.h"
#include "game/screens/match/cards/ui_card_manager.h"
#include "game/screens/match/cards/ui_card_selection.h"
#include "game/screens/match/cards/ui_countdown_timer.h"
#include "game/screens/match/gameplay_ui_manager.h"
#include "game/screens/match/hud/ui_bonus_survivor.h"
#include "game/screens/match/hud/ui_heart_in_match.h"
#include "game/screens/match/hud/ui_mini_splash_popup.h"
#include "game/screens/match/hud/ui_round_state.h"
#include "game/screens/match/matchmaking/ui_match_making_view.h"
#include "game/screens/match/results/end_round_ui.h"
#include "game/screens/match/results/ui_collecting_units.h"
#include "game/screens/match/results/ui_win_lose_match.h"

namespace brontel {

void RegisterMatchScreenClasses() {
  // The name is a plain string that the compiler cannot check against the type. When a class is
  // renamed, the type argument has to follow for the code to build, but the string stays as it was
  // until it is edited too.
  RegisterClass<GameplayUIManager>("GameplayUIManager");
  RegisterClass<UIMatchMakingView>("UIMatchMakingView");
  RegisterClass<UIPlayerContainer>("UIPlayerContainer");
  RegisterClass<UICardSelection>("UICardSelection");
  // Comes in through ui_card_selection.h, as UIGameplayTutorial does, so neither has an include of
  // its own above.
  RegisterClass<UICardIngame>("UICardIngame");
  RegisterClass<UICardFace>("UICardFace");
  RegisterClass<UICardManager>("UICardManager");
  RegisterClass<UICountdownTimer>("UICountdownTimer");
  RegisterClass<UIGameplayTutorial>("UIGameplayTutorial");
  RegisterClass<UIInMatch>("UIInMatch");
  RegisterClass<UIHeartInMatch>("UIHeartInMatch");
  RegisterClass<UIRoundState>("UIRoundState");
  RegisterClass<UIBonusSurvivor>("UIBonusSurvivor");
  RegisterClass<UISpawnBonusSurvivors>("UISpawnBonusSurvivors");
  RegisterClass<UIMiniSplashPopup>("UIMiniSplashPopup");
  RegisterClass<EndRoundUI>("EndRoundUI");
  RegisterClass<EndRoundTransitionUI>("EndRoundTransitionUI");
  RegisterClass<UIWinLoseMatch>("UIWinLoseMatch");
  RegisterClass<UICollectingUnits>("UICollectingUnits");
}

}  // namespace brontel
