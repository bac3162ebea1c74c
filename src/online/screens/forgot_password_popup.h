#pragma once

#include "online/screens/account_popup.h"

namespace korvel {

class ForgotPasswordPopup : public AccountPopup {
 public:
  static Ref<ForgotPasswordPopup> Show();

  void OnFirstFrame() override;
  void OnEnabled() override;

 private:
  Task<> Reset();
  void SetBusy(bool busy);

  Ref<InputField> emailField;
  Ref<Button> resetButton;
  Ref<Button> backButton;
  std::string invalidEmailTerm;
  std::string passwordResetTerm;
  // Shown for any failure.
  std::string emailNotRegisterTerm;

  FIELDS(ForgotPasswordPopup, (AccountPopup), emailField, resetButton, backButton, invalidEmailTerm, passwordResetTerm,
         emailNotRegisterTerm)
};

}  // namespace korvel
