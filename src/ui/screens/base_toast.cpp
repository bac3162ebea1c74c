/*
 * Opens a toast, or adds a line to the one that is already up. Lines are copies of toastContent;
 * count goes up with each, goes down as an animation completes, and hides the toast at 0.
 */
#include "ui/screens/base_toast.h"

namespace korvel {

// A toast that is on its way out would take the new line with it.
bool BaseToast::AddToCurrent() {
  if (!Ins() || Ins()->Hiding()) return false;
  Ins()->HandleClick();
  return true;
}

void BaseToast::Show(const std::string& name) {
  if (!AddToCurrent()) Create("Toast", name).Show();
}

void BaseToast::ShowWithParams(const std::string& name, const Params& parameters) {
  // The line that is added is a copy of the current toast's template, so name and parameters go
  // unused here.
  if (AddToCurrent()) return;
  Popup& popup = Create("Toast", name);
  popup.GetNode().Get<BaseToast>()->SetParams(parameters);
  popup.Show();
}

void BaseToast::OnAttached() {
  toastContent->GetNode().SetActive(false);
  PassingPopup::OnAttached();
}

void BaseToast::OnShow() {
  PassingPopup::OnShow();
  HandleClick();
}

void BaseToast::HandleClick() {
  // Lines beyond maxContent are dropped, not kept for later.
  if (count >= maxContent) return;
  ++count;
  auto& line = Template(toastContent->GetNode()).Instantiate<UIToastContent>(&GetPopup().Container());
  if (line.completeAnimation) {
    // Bound before the line is activated, so that its completion cannot be missed.
    line.completeAnimation->onComplete.Add(this, [this, &line] { HandleCompleteAnimation(line.GetNode()); });
  } else {
    GetPopup().HideAfter(hideContentAfter);
  }
  line.GetNode().SetActive(true);
}

void BaseToast::HandleCompleteAnimation(Node& line) {
  line.SetActive(false);
  if (--count == 0) Hide();
}

}  // namespace korvel
