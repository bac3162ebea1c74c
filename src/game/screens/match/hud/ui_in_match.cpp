/*
 * Switches from the background music to the match's own track, then hands this view to the
 * gameplay screens before asking the match to start.
 */
#include "game/screens/match/hud/ui_in_match.h"

#include "engine/flow/messages.h"
#include "game/model/config/game_config.h"
#include "game/model/sound/sound_manager.h"
#include "game/screens/match/gameplay_ui_manager.h"

namespace brontel {

void UIInMatch::OnShow() {
  SoundManager::Ins()->StopBGM();
  SoundManager::Ins()->PlayMusic(music);
  GameplayUIManager::Ins()->SetUIInMatch(this);
  Messages::Send(GameConfig::Ins()->gameEventNameConfig.StartMatch);
}

// Raises the event a frame late, so that a listener added during the current frame still hears it.
Task<> UIInMatch::SetPlayerHeart(int index, int heart) {
  co_await NextFrame();
  OnSetPlayerHeart({index, heart});
}

}  // namespace brontel
