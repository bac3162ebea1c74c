#pragma once

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/draw/label.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Takes a new name, and stays open afterwards. The player's card comes back when it hides.
class UINameInputPopup : public BasePopup {
 public:
  void OnAttached() override;
  void OnShow() override;
  void OnShowDone() override { nameField->Focus(); }
  void OnHide() override;

 private:
  void SaveName();
  void ClearNote();

  Ref<Button> closeBtn;
  Ref<Button> confirmBtn;
  Ref<InputField> nameField;
  Ref<Label> noteText;
  // Shown while the field holds the name that was just saved.
  Ref<Node> savedMark;
  // Terms, with the limit as their parameter "limit".
  std::string nameTooShort;
  std::string nameTooLong;

  FIELDS(UINameInputPopup, (BasePopup), closeBtn, confirmBtn, nameField, noteText, savedMark, nameTooShort, nameTooLong)
};

}  // namespace brontel
