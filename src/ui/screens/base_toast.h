#pragma once

#include "engine/controls/tween_animation.h"
#include "ui/screens/passing_popup.h"

namespace korvel {

// One line of a toast. It ends when its animation, if it has one, completes.
class UIToastContent : public Component {
 public:
  Ref<TweenAnimation> completeAnimation;

  FIELDS(UIToastContent, (Component), completeAnimation)
};

// A popup that stacks short lines, and hides when the last has played out.
class BaseToast : public PassingPopup<BaseToast> {
 public:
  // While a toast is up these only add a line to it. They throw for an unknown name.
  static void Show(const std::string& name);
  static void ShowWithParams(const std::string& name, const Params& parameters);

  void OnAttached() override;
  void OnShow() override;

  Ref<UIToastContent> toastContent;
  // For lines without an animation.
  float hideContentAfter = 3;
  int maxContent = 10;

 private:
  static bool AddToCurrent();
  void HandleClick();
  void HandleCompleteAnimation(Node& line);

  int count = 0;

  FIELDS(BaseToast, (PassingPopup), toastContent, hideContentAfter, maxContent)
};

}  // namespace korvel
