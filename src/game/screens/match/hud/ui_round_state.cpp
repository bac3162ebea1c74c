/*
 * Eases two bars towards the latest advantage reported by the round, a little more each frame.
 */
#include "game/screens/match/hud/ui_round_state.h"

#include "game/battle/round/round_state_manager.h"

namespace brontel {

void UIRoundState::OnEnabled() {
  RoundStateManager::Ins()->OnAdvantageUpdate.Add(this, &UIRoundState::SetTargetAdvantage);
}

void UIRoundState::OnDisabled() {
  if (const auto round = RoundStateManager::Ins()) round->OnAdvantageUpdate.RemoveAllOf(this);
}

// Neither side's share drops below 0.2, so a report of 0.95 is held at 0.8.
void UIRoundState::SetTargetAdvantage(float advantage) {
  constexpr float kSmallestShare = 0.2f;
  targetAdvantage = std::clamp(advantage, kSmallestShare, 1 - kSmallestShare);
}

// The factor is capped at 1, so a long frame lands on the target and not past it. On a screen 1000
// wide with offset 25, a share of 0.7 gives a lead of 210, and size deltas of 185 and -235.
void UIRoundState::OnFrame() {
  currentAdvantage = Lerp(currentAdvantage, targetAdvantage, Clamp01(DeltaTime() * lerpSpeed));
  const float lead = (kScreenWidth + 2 * offset) * (currentAdvantage - 0.5f);
  leftBar->SetSizeDelta({lead - offset, leftBar->SizeDelta().y});
  rightBar->SetSizeDelta({-lead - offset, rightBar->SizeDelta().y});
}

}  // namespace brontel
