#include "game/screens/match/hud/ui_heart_in_match.h"

#include "game/battle/match/player.h"

namespace brontel {

Task<> UIHeartInMatch::SetPlayerHeart(UIInMatch::SetPlayerHeartEventArgs change) {
  // The last heart is lost on the end-of-round view alone.
  if (change.heart == 0) co_return;
  if (change.heart != Player::GetInitialHp()) co_await RealSeconds(delayTime);
  for (int i = 0; const Ref<Image>& heart : change.playerId == kUserSide ? playerHearts : opponentHearts) {
    heart->sprite = heartSprites[i++ < change.heart ? 0 : 1];
  }
}

}  // namespace brontel
