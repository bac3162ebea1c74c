#pragma once

#include "online/screens/account_popup.h"

namespace korvel {

class CreateAccountPopup : public AccountPopup {
 public:
  static Ref<CreateAccountPopup> Show();

  void OnFirstFrame() override;
  void OnEnabled() override;

 private:
  Task<> Create();
  void SetBusy(bool busy);

  Ref<InputField> emailField;
  Ref<InputField> passwordField;
  Ref<InputField> rePasswordField;
  Ref<Button> createButton;
  Ref<Button> backButton;
  std::string createAccountTerm;
  std::string invalidEmailTerm;
  // Shown for any failure.
  std::string emailExistTerm;
  std::string passwordTooShortTerm;
  std::string passwordNotMatchTerm;

  FIELDS(CreateAccountPopup, (AccountPopup), emailField, passwordField, rePasswordField, createButton, backButton,
         createAccountTerm, invalidEmailTerm, emailExistTerm, passwordTooShortTerm, passwordNotMatchTerm)
};

}  // namespace korvel
