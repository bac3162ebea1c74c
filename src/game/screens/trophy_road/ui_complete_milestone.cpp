/*
 * Puts a milestone's cards and diamonds on the popup and keeps the card count for Claim, so
 * SetReward has to come before the tap.
 */
#include "game/screens/trophy_road/ui_complete_milestone.h"

#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/unit_collecting_manager.h"

namespace brontel {

void UICompleteMilestone::OnAttached() {
  BasePopup::OnAttached();
  claimBtn->onClick.Add(this, &UICompleteMilestone::Claim);
}

void UICompleteMilestone::SetReward(const ProgressConfig::CompleteMilestoneReward& reward) {
  cardFragment = reward.CardFragments;
  cardText->SetText(std::to_string(reward.CardFragments));
  diamondText->SetText(std::to_string(reward.Diamonds));
}

void UICompleteMilestone::Claim() {
  // Collecting is allowed first: the trophy and diamond counters hold pending amounts back while
  // UnitCollectable is false.
  GameManager::Ins()->SetUnitCollectable(true);
  UnitCollectingManager::Ins()->TriggerCompleteMilestoneCollecting(cardFragment);
  Hide();
}

}  // namespace brontel
