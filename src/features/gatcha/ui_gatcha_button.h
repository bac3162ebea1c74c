#pragma once

#include "core/observer.h"
#include "engine/controls/button.h"
#include "ui/countdown/ui_count_down_time.h"

namespace korvel {

// The way into the running lucky draw: it shows which one that is and how long it lasts.
class UIGatchaButton : public Component, public IObserver {
 public:
  void HandleClick();
  // The way in from elsewhere, such as a quest's "Go": as a click, once the draw is unlocked and this shows; until
  // then the toast says what unlocks it.
  void Open();

  void OnAttached() override { button->onClick.Add(this, &UIGatchaButton::HandleClick); }
  // The record does not announce a new event, so each showing looks again.
  void OnEnabled() override;
  void OnDisabled() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  Ref<Button> button;
  Ref<UICountDownTime> countDownTime;
  Ref<Node> spinNode;
  Ref<Node> luckyBoxesNode;
  SceneEvent<> onSpinClick;
  SceneEvent<> onLuckyBoxClick;
  std::string lockedToast;

  FIELDS(UIGatchaButton, (Component), button, countDownTime, spinNode, luckyBoxesNode, onSpinClick, onLuckyBoxClick,
         lockedToast)
};

}  // namespace korvel
