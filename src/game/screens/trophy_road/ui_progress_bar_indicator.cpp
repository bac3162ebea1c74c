/*
 * Holds up to two reward buttons at a mark and makes each on first need; later calls keep the
 * existing button, whatever template they pass.
 */
#include "game/screens/trophy_road/ui_progress_bar_indicator.h"

namespace brontel {

void UIProgressBarIndicator::CreateReward(int slot, const Template& rewardTemplate) {
  // The call of at() throws on a slot other than 0 and 1.
  if (!rewards.at(slot)) rewards[slot] = rewardTemplate.Instantiate<UIUnlockTroopButton>(&GetNode());
}

void UIProgressBarIndicator::SetActiveReward(int slot, bool active) const {
  if (const auto reward = GetReward(slot)) reward->GetNode().SetActive(active);
}

void UIProgressBarIndicator::SetTrophy(int trophy) const { trophyText->SetText(std::to_string(trophy)); }

}  // namespace brontel
