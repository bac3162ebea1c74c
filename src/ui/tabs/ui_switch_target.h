/*
 * Splits a switch display into a base that holds the state and subclasses that draw it with their
 * own on and off values.
 */
#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace korvel {

// Shows a switcher's state on its node.
class UISwitchTarget : public Component {
 public:
  bool On() const { return _on; }
  // Draws even when the value is unchanged, so that a switcher's first push also brings a node in
  // line that was off from the start.
  void SetOn(bool value) {
    _on = value;
    Show();
  }

 protected:
  virtual void Show() const = 0;

 private:
  bool _on = false;

  FIELDS(UISwitchTarget, (Component))
};

class UISwitchColorTarget : public UISwitchTarget {
  void Show() const override;

  Color on = kWhite;
  Color off{1, 0, 0, 1};

  FIELDS(UISwitchColorTarget, (UISwitchTarget), on, off)
};

class UISwitchImageTarget : public UISwitchTarget {
  void Show() const override;

  Sprite on;
  Sprite off;

  FIELDS(UISwitchImageTarget, (UISwitchTarget), on, off)
};

// Each text may be a term.
class UISwitchTextTarget : public UISwitchTarget {
  void Show() const override;

  std::string on;
  std::string off;

  FIELDS(UISwitchTextTarget, (UISwitchTarget), on, off)
};

}  // namespace korvel
