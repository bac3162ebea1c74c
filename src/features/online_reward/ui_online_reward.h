#pragma once

#include "economy/progress/user_online_reward.h"
#include "engine/controls/button.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/lists/ui_list_container.h"
#include "ui/rewards/ui_reward.h"

namespace korvel {

// One step of today's ladder.
class UIOnlineReward : public BaseUIData<std::shared_ptr<OnlineReward>> {
 public:
  const std::shared_ptr<OnlineReward>& GetOnlineReward() const { return onlineReward; }
  void SetData(const std::shared_ptr<OnlineReward>& data) override;
  void SetHighlight(bool highlight) { highlightNode->SetActive(highlight); }
  void SetCanClaim(bool canClaim) { button->SetInteractable(canClaim); }
  void SetRemainingTime(float seconds);

  void OnFirstFrame() override;
  void OnEnabled() override { countDownTime->OnEndCountdown.Add(this, &UIOnlineReward::OnEndCountdown); }
  void OnDisabled() override;

  Ref<Button> button;
  Ref<Node> receivedNode;
  Ref<Node> highlightNode;
  // With a term, that has the parameter "minute".
  Ref<Label> minuteText;
  Ref<UIReward> reward;
  Ref<UICountDownTime> countDownTime;
  Handler<UIOnlineReward&> OnClick;

 private:
  void OnEndCountdown();

  std::shared_ptr<OnlineReward> onlineReward;

  FIELDS(UIOnlineReward, (BaseUIData), button, receivedNode, highlightNode, minuteText, reward, countDownTime)
};

// All the steps, below its own node. Every row is given the time left of the current one.
class UIOnlineRewardController : public Component, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Until the next ladder.
  Ref<UICountDownTime> refreshTime;
  SceneEvent<UIOnlineReward&> OnOnlineRewardClicked;

 private:
  UIListContainer<std::shared_ptr<OnlineReward>, UIOnlineReward> onlineRewardContainer;

  FIELDS(UIOnlineRewardController, (Component), refreshTime, OnOnlineRewardClicked)
};

}  // namespace korvel
