#include "features/tutorial/overlay/ui_tutorial_dialog.h"

#include "engine/tween/tweens.h"

namespace korvel {

void UITutorialDialog::Show(std::string headerText, std::string contentText) {
  // The end of a closing animation that still runs would take this text away unread.
  GetNode().SetActive(false);
  timedHide.Kill();
  header->SetText(std::move(headerText));
  content->SetText(std::move(contentText));
  open = true;
  GetNode().SetActive(true);
}

void UITutorialDialog::Hide() {
  // A second trigger would stay set, and close the next showing at once.
  if (!std::exchange(open, false)) return;
  timedHide.Kill();
  if (animator && !closeTrigger.empty()) {
    animator->SetTrigger(closeTrigger);
  } else {
    CloseAnimationDone();
  }
}

void UITutorialDialog::HideAfter(float realSeconds) {
  timedHide.Kill();
  timedHide = tween::After(this, realSeconds, [this] { Hide(); }).InRealTime();
}

void UITutorialDialog::CloseAnimationDone() {
  GetNode().SetActive(false);
  OnHide();
}

}  // namespace korvel
