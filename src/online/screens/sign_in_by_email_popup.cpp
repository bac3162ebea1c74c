#include "online/screens/sign_in_by_email_popup.h"

#include "core/text/string_ext.h"
#include "online/screens/create_account_popup.h"
#include "online/screens/forgot_password_popup.h"

namespace korvel {

Ref<SignInByEmailPopup> SignInByEmailPopup::Show() {
  return BasePopup::Show<SignInByEmailPopup>("SignInByEmail", PopupShowMethod::NO_QUEUE);
}

void SignInByEmailPopup::OnFirstFrame() {
  signInButton->onClick.Add(this, &SignInByEmailPopup::SignIn);
  forgotPasswordButton->onClick.Add(ForgotPasswordPopup::Show);
  createAccountButton->onClick.Add(CreateAccountPopup::Show);
}

void SignInByEmailPopup::OnEnabled() {
  hideByAuthSuccess = false;
  ClearError();
  emailField->SetText("");
  passwordField->SetText("");
}

void SignInByEmailPopup::OnHide() {
  AccountPopup::OnHide();
  if (!hideByAuthSuccess) onBack();
}

void SignInByEmailPopup::SignIn() {
  if (!StringExt::ValidateEmail(emailField->Text())) return SetError(emailInvalidTerm);
  if (passwordField->Text().empty()) return SetError(passwordEmptyTerm);
  // The button stays usable, and a second tap must not double the answer.
  StopListening();
  Authenticate::authenticateFailed->Add(this, &SignInByEmailPopup::OnFailed);
  Authenticate::authenticateSuccess->Add(this, &SignInByEmailPopup::OnSuccess);
  Authenticate::LoginWithEmail(emailField->Text(), passwordField->Text());
}

void SignInByEmailPopup::OnSuccess() {
  StopListening();
  hideByAuthSuccess = true;
  Hide();
}

void SignInByEmailPopup::OnFailed(AuthError code) {
  StopListening();
  Inform(code == AuthError::UnverifiedEmail ? unverifiedEmailTerm : loginFailedTerm);
}

void SignInByEmailPopup::StopListening() {
  Authenticate::authenticateFailed->RemoveAllOf(this);
  Authenticate::authenticateSuccess->RemoveAllOf(this);
}

}  // namespace korvel
