#include "features/online_reward/ui_online_reward_button.h"

namespace korvel {

void UIOnlineRewardButton::OnEnabled() {
  UserOnlineReward::Ins().UpdateOnlineDuration();
  UserOnlineReward::Ins().Subscribe(this);
}

// Hidden for want of steps, it must still hear of the next day's ladder.
void UIOnlineRewardButton::OnDisabled() {
  if (nextOnlineReward) UserOnlineReward::Ins().Unsubscribe(this);
}

void UIOnlineRewardButton::OnNotify(IObservable&, const Scopes&) {
  const UserOnlineReward& ladder = UserOnlineReward::Ins();
  nextOnlineReward = ladder.CurrentReward();
  GetNode().SetActive(nextOnlineReward != nullptr);
  if (!nextOnlineReward) return;
  maxSeconds = static_cast<int>(nextOnlineReward->Detail()->Seconds());
  reward->SetData(nextOnlineReward->Reward()->Rewards().at(0));
  const float remaining = static_cast<float>(maxSeconds) - ladder.OnlineDuration();
  ShowDue(remaining <= 0);
  countDownTime->StartWithDuration(remaining);
}

void UIOnlineRewardButton::OnLateFrame() {
  if (nextOnlineReward && !HasSecondsLeft()) ShowDue(true);
}

void UIOnlineRewardButton::ShowDue(bool due) const {
  highlightNode->SetActive(due);
  countDownTime->GetNode().SetActive(!due);
}

void UIOnlineRewardButton::OnClick() {
  if (!nextOnlineReward) return;
  if (!HasSecondsLeft()) {
    UserOnlineReward& ladder = UserOnlineReward::Ins();
    if (!ladder.FirstTimeReceive()) return ladder.ClaimReward();
    // The first gift of a day shows the way to the whole ladder instead.
    ladder.DisableFirstTime();
  }
  HandleOnClick();
}

}  // namespace korvel
