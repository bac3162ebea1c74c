/*
 * Passes a change of state from SetOn to the targets and then to OnSwitched, through which a group
 * switches off the member that was on before.
 */
#include "ui/tabs/ui_switcher.h"

#include "engine/controls/button.h"

namespace korvel {

void UISwitcher::SetOn(bool value) {
  if (std::exchange(on, value) == value) return;
  UpdateTargets();
  OnSwitched(value);
}

void UISwitcher::UpdateTargets() const {
  for (const Ref<UISwitchTarget>& target : targets) target->SetOn(on);
}

void UISwitcherButton::OnFirstFrame() {
  UISwitcher::OnFirstFrame();
  GetNode().Get<Button>()->onClick.Add(this, &UISwitcher::Toggle);
}

void UISwitcherGroup::OnFirstFrame() {
  for (UISwitcher* member : GetNode().GetAllInChildren<UISwitcher>(Inactive::Include)) {
    if (!switcherOn && member->On()) switcherOn = member;
    // Comes before the handler is added, so this clean-up does not call OnSwitchedOn. The first
    // member found on wins.
    member->SetOn(member == switcherOn);
    member->SetSelfOff(false);
    member->OnSwitched.Add(this, [this, member](bool on) {
      if (on) OnSwitchedOn(*member);
    });
  }
}

void UISwitcherGroup::OnSwitchedOn(UISwitcher& member) {
  // The event this raises carries false, which the group's handler ignores.
  if (switcherOn && switcherOn != &member) switcherOn->SetOn(false);
  switcherOn = member;
}

}  // namespace korvel
