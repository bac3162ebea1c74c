#include "online/classes.h"

#include "online/auth/sign_in_with_apple_helper.h"
#include "online/promotion/ui_game_selection.h"
#include "playerdata/classes.h"

namespace korvel {

void RegisterOnlineClasses() {
  RegisterPlayerDataClasses();

  RegisterClass<AppleAuthUpdater>("AppleAuthUpdater");

  RegisterClass<UIGameRankPoint>("UIGameRankPoint");
  RegisterClass<UIGameSelection>("UIGameSelection");
  RegisterClass<UIGameSelectionInfo>("UIGameSelectionInfo");
}

}  // namespace korvel
