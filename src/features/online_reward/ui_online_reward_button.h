#pragma once

#include "economy/progress/user_online_reward.h"
#include "engine/controls/button.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"

namespace korvel {

// Shows the next gift for time played, counts down to it and claims it. It hides while none is left.
class UIOnlineRewardButton : public Component, public IObserver {
 public:
  // What the next step takes.
  int MaxSeconds() const { return maxSeconds; }
  void OnClick();

  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnAttached() override { button->onClick.Add(this, &UIOnlineRewardButton::OnClick); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  Ref<Button> button;
  Ref<UICountDownTime> countDownTime;
  Ref<UIReward> reward;
  Ref<Node> highlightNode;
  // A click that claims nothing.
  SceneEvent<> onIdleClick;

 protected:
  virtual void HandleOnClick() { onIdleClick(); }

 private:
  // A hidden countdown stands still at whatever it read last, so it counts only while it shows.
  bool HasSecondsLeft() const { return countDownTime->GetNode().IsActive() && countDownTime->Seconds() > 0; }
  void ShowDue(bool due) const;

  int maxSeconds = 0;
  std::shared_ptr<OnlineReward> nextOnlineReward;

  FIELDS(UIOnlineRewardButton, (Component), button, countDownTime, reward, highlightNode, onIdleClick)
};

}  // namespace korvel
