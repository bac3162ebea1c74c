#pragma once

#include "core/prelude.h"
#include "engine/draw/animator.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"

namespace korvel {

// A heading and a text. Its template binds a control to Hide, and the end of its closing animation, if it has one, to
// CloseAnimationDone.
class UITutorialDialog : public Component {
 public:
  void Show(std::string headerText, std::string contentText);
  void Hide();
  // Unless it has been hidden before.
  void HideAfter(float realSeconds);
  void CloseAnimationDone();

  Event<> OnHide;

 private:
  Ref<Label> header;
  Ref<Label> content;
  Ref<Animator> animator;
  std::string closeTrigger = "Close";
  Tween timedHide;
  bool open = false;

  FIELDS(UITutorialDialog, (Component), header, content, animator, closeTrigger)
};

}  // namespace korvel
