/*
 * Splits a settings switch into a shared button part and small subclasses that say where the value
 * is kept and what a change sets off.
 */
#pragma once

#include "engine/controls/progressor.h"
#include "ui/tabs/ui_switcher.h"

namespace korvel {

// A button that flips one of the player's switches, and shows it on a progressor, a switcher or both.
class UIBaseToggle : public Component {
 public:
  virtual bool Value() const = 0;
  virtual void SetValue(bool value) = 0;
  // Called by OnClicked once the new value is stored, but not on the first frame, so showing a
  // toggle starts no fade.
  virtual void OnStateChanged(bool on) = 0;
  virtual void OnClicked();
  virtual void UpdateUI();

  void OnAttached() override;
  void OnFirstFrame() override { UpdateUI(); }

  Ref<Progressor> progressor;
  Ref<UISwitcher> switcher;

  FIELDS(UIBaseToggle, (Component), progressor, switcher)
};

class UIMusicToggle : public UIBaseToggle {
 public:
  bool Value() const override;
  void SetValue(bool value) override;
  void OnStateChanged(bool on) override;

  FIELDS(UIMusicToggle, (UIBaseToggle))
};

class UISoundToggle : public UIBaseToggle {
 public:
  bool Value() const override;
  void SetValue(bool value) override;
  void OnStateChanged(bool on) override;

  FIELDS(UISoundToggle, (UIBaseToggle))
};

class UIHapticToggle : public UIBaseToggle {
 public:
  bool Value() const override;
  void SetValue(bool value) override;
  // The base declares this pure, so it needs a body; a click here just stores the value and
  // redraws.
  void OnStateChanged(bool) override {}

  FIELDS(UIHapticToggle, (UIBaseToggle))
};

}  // namespace korvel
