/*
 * Drains an image from full to empty over countdownTime seconds, then asks for the automatic pick
 * and for the timer to be hidden.
 */
#include "game/screens/match/cards/ui_countdown_timer.h"

#include "engine/flow/messages.h"
#include "engine/flow/view.h"
#include "game/model/config/game_config.h"

namespace brontel {

void UICountdownTimer::OnShow() {
  BaseView::OnShow();
  isCounting = true;
  fillArea->SetFillAmount(1);
}

void UICountdownTimer::OnFrame() {
  if (!isCounting || !GetView().IsShown()) return;
  // The image's fill is the clock: with a countdownTime of 10, a frame of 0.1 seconds takes off
  // 0.01.
  fillArea->SetFillAmount(fillArea->FillAmount() - DeltaTime() / countdownTime);
  if (fillArea->FillAmount() > 0) return;
  isCounting = false;
  const GameEventNameConfig& names = GameConfig::Ins()->gameEventNameConfig;
  Messages::Send(names.AutoSelectCard);
  GameEvents::Send(names.HideTimer);
}

}  // namespace brontel
