/*
 * Repaints a row of hearts each time the match view reports a side's count, for as long as this
 * component is enabled.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/draw/image.h"
#include "game/screens/match/hud/ui_in_match.h"

namespace brontel {

// Both sides' hearts at the top of the match.
class UIHeartInMatch : public Component {
 public:
  void OnEnabled() override { uiInMatch->OnSetPlayerHeart.Add(this, &UIHeartInMatch::SetPlayerHeart); }
  void OnDisabled() override { uiInMatch->OnSetPlayerHeart.Remove(this, &UIHeartInMatch::SetPlayerHeart); }

 private:
  // Zero changes nothing, and the full starting count shows at once; any other count waits
  // delayTime real seconds. With 2 hearts held, images 0 and 1 get the first sprite and the rest
  // the second.
  Task<> SetPlayerHeart(UIInMatch::SetPlayerHeartEventArgs change);

  // Held, then lost.
  std::array<Sprite, 2> heartSprites;
  std::vector<Ref<Image>> playerHearts;
  std::vector<Ref<Image>> opponentHearts;
  Ref<UIInMatch> uiInMatch;
  float delayTime = 1;

  FIELDS(UIHeartInMatch, (Component), heartSprites, playerHearts, opponentHearts, uiInMatch, delayTime)
};

}  // namespace brontel
