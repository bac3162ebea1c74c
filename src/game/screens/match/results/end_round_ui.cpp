/*
 * Fills in both sides' plates, holds the view for a moment and then sends the event that fits the
 * state of the match. A finished match leads to the win or lose event, and a match waiting for
 * cards to a new round. The flag isWaitingToReset carries the first case over to OnHide.
 */
#include "game/screens/match/results/end_round_ui.h"

#include "engine/flow/messages.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/player.h"
#include "game/model/config/game_config.h"
#include "game/model/sound/sound_manager.h"
#include "game/screens/vip/native_ads_slot.h"

namespace brontel {

void EndRoundUI::OnShow() {
  BaseView::OnShow();
  RevealNativeAdsSlot(*this, nativeAds);
  SoundManager::Ins()->PlaySound(SoundManager::Ins()->MatchLoadSceneSound);
  for (const int side : kSides) {
    const Player& player = GameplayManager::Ins()->GetPlayer(side);
    plates.SetPlayerName(player.GetName(), side);
    plates.SetPlayerIcon(player.GetIconId(), side);
  }
  // This runs on its own after OnShow has returned.
  DelayHide();
}

Routine EndRoundUI::DelayHide() {
  constexpr double kShowSeconds = 2.5;
  co_await Seconds(kShowSeconds);

  const GameEventNameConfig& names = GameConfig::Ins()->gameEventNameConfig;
  SoundManager& sound = *SoundManager::Ins();
  // Read after the wait, so the choice follows the state at that moment. In a state other than the
  // three tested below, nothing is sent.
  const GameplayManager::State state = GameplayManager::Ins()->GetState();
  if (state == GameplayManager::State::NOT_INIT || state == GameplayManager::State::END) {
    // Set before the event goes out, so that a hide brought on by the event already finds it.
    isWaitingToReset = true;
    const bool won = GameplayManager::Ins()->GetLastLoserId() == kOpponentSide;
    sound.StopBGM();
    GameEvents::Send(won ? names.WinMatch : names.LoseMatch);
    sound.PlaySound(won ? sound.MatchWinSound : sound.MatchLoseSound);
  } else if (state == GameplayManager::State::WAIT_CARD_ROUND) {
    sound.PlaySound(sound.MatchLoadSceneSound);
    GameEvents::Send(names.StartNewRound);
  }
}

void EndRoundUI::OnHide() {
  // Hearts lost in earlier rounds must survive an ordinary hide, so the rows are restored only
  // after a finished match. The exchange clears the flag for the next one.
  if (std::exchange(isWaitingToReset, false)) endRoundTransitionUI->ResetUI();
  Messages::Send(GameConfig::Ins()->gameEventNameConfig.RoundTransitionEnd);
  nativeAds->SetActive(false);
}

}  // namespace brontel
