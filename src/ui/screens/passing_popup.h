#pragma once

#include "ui/screens/popup_component.h"

namespace korvel {

// A popup outside the queue of which one is current at a time: T is BaseToast or BaseTooltip.
template <class T>
class PassingPopup : public PopupComponent {
 public:
  static Ref<T> Ins() { return *current; }

  // From the start of showing to its end.
  bool Showing() const { return showing; }
  // From the start of hiding on.
  bool Hiding() const { return hiding; }

  void OnAttached() override {
    Popup& popup = GetPopup();
    popup.onShowStarted.Add(this, &PassingPopup::OnShow);
    popup.onShowFinished.Add(this, &PassingPopup::OnShowFinish);
    popup.onHideStarted.Add(this, &PassingPopup::OnHideStart);
    popup.onHideFinished.Add(this, &PassingPopup::OnHide);
  }
  virtual void OnShow() {
    *current = static_cast<T*>(this);
    showing = true;
    hiding = false;
  }
  virtual void OnShowFinish() { showing = false; }
  virtual void OnHideStart() { hiding = true; }
  virtual void OnHide() {
    if (current->Get() == this) *current = nullptr;
    onHide();
  }

 private:
  static inline const WorldLocal<Ref<T>> current;

  bool showing = false;
  bool hiding = false;

  FIELDS(PassingPopup, (PopupComponent))
};

}  // namespace korvel
