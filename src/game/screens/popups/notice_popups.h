#pragma once

#include "engine/controls/button.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// The popups that say one thing and are closed.

class UINoInternetPopup : public BasePopup {
 public:
  void OnAttached() override;

 private:
  Ref<Button> continueBtn;
  Ref<Button> closeBtn;

  FIELDS(UINoInternetPopup, (BasePopup), continueBtn, closeBtn)
};

class UINotificationPopup : public BasePopup {
 public:
  void OnAttached() override;

 private:
  Ref<Button> laterBtn;
  Ref<Button> okBtn;
  Ref<Button> closeBtn;

  FIELDS(UINotificationPopup, (BasePopup), laterBtn, okBtn, closeBtn)
};

// What it sells is up to its template.
class UIDealPopup : public BasePopup {
 public:
  void OnAttached() override;

 private:
  Ref<Button> closeBtn;

  FIELDS(UIDealPopup, (BasePopup), closeBtn)
};

class UIPurchaseFinishPopup : public BasePopup {
 public:
  void OnAttached() override;

 private:
  Ref<Button> continueBtn;
  Ref<Button> closeBtn;

  FIELDS(UIPurchaseFinishPopup, (BasePopup), continueBtn, closeBtn)
};

}  // namespace brontel
