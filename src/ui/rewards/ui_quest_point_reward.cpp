/*
 * Shows a point milestone as locked, claimable or claimed, worked out from two flags. A click goes
 * to the owner through OnCheckClaimRewardHandle; the owner calls ClaimReward if the claim may go
 * ahead.
 */
#include "ui/rewards/ui_quest_point_reward.h"

#include "engine/controls/tween_animation.h"
#include "engine/tween/tweens.h"

namespace korvel {

void UIQuestPointReward::SetData(const std::shared_ptr<PointReward>& data) {
  reward = data;
  pointText->SetText(std::to_string(reward->point));
}

void UIQuestPointReward::SetUnlocked(bool value) {
  unlocked = value;
  lockNode->SetActive(!unlocked);
  ShowState();
}

// Call it after SetUnlocked: the fade reads both flags but starts only here, so unlocking
// afterwards would leave the button's children at 0.5.
void UIQuestPointReward::SetCanClaim(bool value) {
  constexpr float kFadeSeconds = 0.1f;
  constexpr float kDimmed = 0.5f;
  canClaimed = value;
  ShowState();
  for (const int child : {0, 1}) {
    Graphic& graphic = *button->GetNode().Child(child).Get<Graphic>();
    tween::Field(graphic, graphic.color.a, IsWaiting() ? 1 : kDimmed, kFadeSeconds);
  }
}

void UIQuestPointReward::ShowState() {
  canClaimNode->SetActive(IsWaiting());
  // There is no claimed flag: unlocked with nothing left to claim counts as claimed.
  claimedNode->SetActive(unlocked && !canClaimed);
  button->SetInteractable(IsWaiting());
  if (const Ref<TweenAnimation> btnAnim = button->GetNode().Get<TweenAnimation>()) {
    IsWaiting() ? btnAnim->Play() : btnAnim->Rewind();
  }
}

void UIQuestPointReward::ClaimReward() {
  // Leaves both flags alone, so the owner must still call SetCanClaim(false) to show the milestone
  // as claimed.
  onClaimed(*this);
  OnClaimRewardHandle();
  if (notifyObj) notifyObj->SetActive(false);
}

}  // namespace korvel
