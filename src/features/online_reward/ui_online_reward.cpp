/*
 * Draws the steps of the play-time ladder and passes clicks on them outward. The controller
 * listens to the ladder while it is enabled, and a notice makes it refill the rows with their
 * highlight, claim state and time left. A row then runs its own countdown and redraws itself when
 * that ends.
 */
#include "features/online_reward/ui_online_reward.h"

#include "engine/draw/label.h"

namespace korvel {

void UIOnlineReward::OnFirstFrame() {
  // The handler is looked up at the click, so the controller can replace or clear it after this.
  button->onClick.Add(this, [this] { OnClick(*this); });
}

void UIOnlineReward::OnDisabled() {
  if (countDownTime) countDownTime->OnEndCountdown.Remove(this, &UIOnlineReward::OnEndCountdown);
}

void UIOnlineReward::SetData(const std::shared_ptr<OnlineReward>& data) {
  onlineReward = data;
  const std::string minutes = std::to_string(onlineReward->Detail()->minutes);
  minuteText->term.empty() ? minuteText->SetText("Minute " + minutes) : minuteText->SetParameter("minute", minutes);
  // The first reward alone is shown; at() throws if there is none.
  reward->SetData(onlineReward->Reward()->Rewards().at(0));
  receivedNode->SetActive(onlineReward->Claimed());
}

void UIOnlineReward::SetRemainingTime(float seconds) {
  countDownTime->GetNode().SetActive(seconds > 0);
  countDownTime->StartWithDuration(seconds);
}

void UIOnlineReward::OnEndCountdown() {
  countDownTime->GetNode().SetActive(false);
  SetData(onlineReward);
  SetCanClaim(true);
}

void UIOnlineRewardController::OnEnabled() {
  UserOnlineReward::Ins().UpdateOnlineDuration();
  UserOnlineReward::Ins().Subscribe(this);
}

void UIOnlineRewardController::OnDisabled() {
  for (const Ref<UIOnlineReward>& row : onlineRewardContainer.UIList()) {
    if (row) row->OnClick = {};
  }
  UserOnlineReward::Ins().Unsubscribe(this);
}

void UIOnlineRewardController::OnNotify(IObservable&, const Scopes&) {
  const UserOnlineReward& ladder = UserOnlineReward::Ins();
  const auto current = ladder.CurrentReward();
  const float needed = current ? static_cast<float>(current->Detail()->Seconds()) : 0;
  // With 300 seconds needed, 120 played leave 180, and 400 played leave 0 rather than -100.
  const float remaining = std::max(0.0f, needed - ladder.OnlineDuration());
  onlineRewardContainer.SetList(&GetNode(), ladder.Rewards(), [&](UIOnlineReward& row) {
    const bool isCurrent = row.GetOnlineReward() == current;
    row.SetHighlight(isCurrent);
    // Without a current step the time left is 0 too, so it takes isCurrent to keep the buttons
    // off.
    row.SetCanClaim(isCurrent && remaining <= 0);
    row.SetRemainingTime(remaining);
    row.OnClick = {this, [this](UIOnlineReward& clicked) { OnOnlineRewardClicked(clicked); }};
  });
  if (refreshTime) refreshTime->StartWithDuration(static_cast<float>(ladder.LastSeconds()));
}

}  // namespace korvel
