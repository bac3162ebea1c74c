/*
 * Fills the wheel's point bar and lets its milestones be claimed. SetSpin lays out one widget for
 * each point reward, and SetValue then moves the bar and sets each widget's state from the points
 * and from the spin's own record of claims. A click comes back through onClaimed and is checked
 * against the spin again before the reward is granted.
 */
#include "features/gatcha/ui_spin_point_progress.h"

#include "features/rewards/point_bar.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {

void UISpinPointReward::OnAttached() {
  button->onClick.Add(this, [this] { onClaimed(*this); });
}

void UISpinPointReward::SetData(const std::shared_ptr<PointReward>& data) {
  reward = data;
  pointText->SetText(std::to_string(reward->point));
}

void UISpinPointReward::SetUnlocked(bool value) {
  unlocked = value;
  ShowState();
}

void UISpinPointReward::SetCanClaim(bool value) {
  canClaimed = value;
  ShowState();
}

void UISpinPointReward::ShowState() const {
  lockNode->SetActive(!unlocked);
  canClaimNode->SetActive(unlocked && canClaimed);
  claimedNode->SetActive(unlocked && !canClaimed);
  button->SetInteractable(unlocked && canClaimed);
}

void UISpinPointProgress::SetSpin(const std::shared_ptr<Spin>& wheel) {
  const SharedList<PointReward> rewards = wheel->Detail()->pointRewards;
  // A wheel without point rewards leaves the bar untouched, so spin stays null if none was set
  // before; SetValue then has no widgets for which to ask it.
  if (rewards.empty()) return;
  spin = wheel;
  maxRequired = HighestPoint(rewards);
  progressor->SetMin(0);
  progressor->SetMax(static_cast<float>(maxRequired));
  listContainer.SetList(rewardContainer, rewards, [this](UISpinPointReward& widget) {
    // Measured against the highest milestone, which is also the bar's end: with a highest of 50,
    // the milestone at 25 belongs halfway.
    PlaceAtPoint(widget.GetNode(), widget.Reward()->point, maxRequired);
    widget.onClaimed = {this, &UISpinPointProgress::OnRewardClicked};
  });
}

void UISpinPointProgress::SetValue(int points) {
  progressor->SetValue(static_cast<float>(points));
  for (const Ref<UISpinPointReward>& widget : listContainer.UIList()) {
    if (!widget || !widget->Reward()) continue;
    widget->SetUnlocked(points >= widget->Reward()->point);
    widget->SetCanClaim(spin->CanClaim(widget->Reward()->point));
  }
}

void UISpinPointProgress::OnRewardClicked(UISpinPointReward& widget) {
  if (spin->CanClaim(widget.Reward()->point)) DoClaimReward(widget, 1);
}

void UISpinPointProgress::DoClaimReward(UISpinPointReward& widget, int multiply) {
  RewardConsumer::ConsumeReward(*widget.Reward()->reward, multiply);
  spin->DoClaim(widget.Reward()->point);
  widget.SetCanClaim(false);
}

}  // namespace korvel
