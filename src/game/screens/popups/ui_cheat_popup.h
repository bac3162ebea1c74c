#pragma once

#include "ui/screens/base_popup.h"

namespace brontel {

// The developer's cheats, for its template to bind.
class UICheatPopup : public BasePopup {
 public:
  void CheatUnlockTroop();
  void CheatAddCardFragments();
  void CheatAddDiamonds();
  void CheatAddTrophies();
  // These two do nothing unless troops are fighting.
  void CheatWinRound();
  void CheatLoseRound();

  FIELDS(UICheatPopup, (BasePopup))
};

}  // namespace brontel
