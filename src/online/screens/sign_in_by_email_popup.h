#pragma once

#include "online/auth/authenticate.h"
#include "online/screens/account_popup.h"

namespace korvel {

class SignInByEmailPopup : public AccountPopup {
 public:
  static Ref<SignInByEmailPopup> Show();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnHide() override;

  // Called when it has hidden for any reason but a successful sign-in.
  Handler<> onBack;

 private:
  void SignIn();
  void OnSuccess();
  void OnFailed(AuthError code);
  void StopListening();

  Ref<InputField> emailField;
  Ref<InputField> passwordField;
  Ref<Button> signInButton;
  Ref<Button> forgotPasswordButton;
  Ref<Button> createAccountButton;
  std::string loginFailedTerm;
  std::string unverifiedEmailTerm;
  std::string emailInvalidTerm = "TXT_EMAIL_INVALID";
  std::string passwordEmptyTerm = "TXT_PASSWORD_EMPTY";
  bool hideByAuthSuccess = false;

  FIELDS(SignInByEmailPopup, (AccountPopup), emailField, passwordField, signInButton, forgotPasswordButton,
         createAccountButton, loginFailedTerm, unverifiedEmailTerm, emailInvalidTerm, passwordEmptyTerm)
};

}  // namespace korvel
