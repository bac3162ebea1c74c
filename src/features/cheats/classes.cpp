/*
 * Registers the cheat components, each under its class name. The base `CheatButton` has an entry
 * too, and a new cheat class needs its own line here.
 */
#include "features/cheats/classes.h"

#include "features/cheats/cheat_currency_btn.h"
#include "features/cheats/cheat_skip_button.h"
#include "features/cheats/cheat_tutorial.h"

namespace korvel {

void RegisterCheatClasses() {
  RegisterClass<CheatButton>("CheatButton");
  RegisterClass<CheatActionButton>("CheatActionButton");
  RegisterClass<CheatBattleButton>("CheatBattleButton");
  RegisterClass<CheatCurrencyBtn>("CheatCurrencyBtn");
  RegisterClass<CheatSkipButton>("CheatSkipButton");
  RegisterClass<CheatTutorial>("CheatTutorial");
  RegisterClass<CheatUserStatButton>("CheatUserStatButton");
}

}  // namespace korvel
