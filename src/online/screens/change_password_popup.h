#pragma once

#include "online/auth/authenticate.h"
#include "online/screens/account_popup.h"

namespace korvel {

class ChangePasswordPopup : public AccountPopup {
 public:
  static Ref<ChangePasswordPopup> Show();

  void OnFirstFrame() override;

 private:
  Task<> Change();
  void Report(const UpdatePasswordResult& result);
  void SetBusy(bool busy);

  Ref<InputField> oldPasswordField;
  Ref<InputField> newPasswordField;
  Ref<InputField> confirmPasswordField;
  Ref<Button> changeButton;
  Ref<Button> backButton;
  std::string passwordNotCorrectTerm;
  std::string passwordTooShortTerm;
  std::string passwordNotMatchTerm;
  std::string changePasswordFailedTerm;
  std::string changePasswordSuccessTerm;

  FIELDS(ChangePasswordPopup, (AccountPopup), oldPasswordField, newPasswordField, confirmPasswordField, changeButton,
         backButton, passwordNotCorrectTerm, passwordTooShortTerm, passwordNotMatchTerm, changePasswordFailedTerm,
         changePasswordSuccessTerm)
};

}  // namespace korvel
