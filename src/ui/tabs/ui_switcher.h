#pragma once

#include <vector>

#include "ui/tabs/ui_switch_target.h"

namespace korvel {

// An on/off state that it pushes to its targets.
class UISwitcher : public Component {
 public:
  bool On() const { return on; }
  void SetOn(bool value);
  // Whether Toggle may switch it off.
  bool SelfOff() const { return selfOff; }
  void SetSelfOff(bool value) { selfOff = value; }
  void Toggle() { SetOn(!on || !selfOff); }

  void OnFirstFrame() override { UpdateTargets(); }

  Event<bool> OnSwitched;

 private:
  void UpdateTargets() const;

  bool on = false;
  std::vector<Ref<UISwitchTarget>> targets;
  bool selfOff = true;

  FIELDS(UISwitcher, (Component), on, targets)
};

// Flipped by the button of its node.
class UISwitcherButton : public UISwitcher {
 public:
  void OnFirstFrame() override;

  FIELDS(UISwitcherButton, (UISwitcher))
};

// Keeps at most one of the switchers below it on.
class UISwitcherGroup : public Component {
 public:
  void OnFirstFrame() override;

 private:
  void OnSwitchedOn(UISwitcher& member);

  Ref<UISwitcher> switcherOn;

  FIELDS(UISwitcherGroup, (Component))
};

}  // namespace korvel
