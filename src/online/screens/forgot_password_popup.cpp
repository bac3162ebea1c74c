#include "online/screens/forgot_password_popup.h"

#include "core/text/string_ext.h"
#include "online/auth/authenticate.h"

namespace korvel {

Ref<ForgotPasswordPopup> ForgotPasswordPopup::Show() {
  return BasePopup::Show<ForgotPasswordPopup>("ForgotPasswordPopup", PopupShowMethod::NO_QUEUE);
}

void ForgotPasswordPopup::OnFirstFrame() { resetButton->onClick.Add(this, &ForgotPasswordPopup::Reset); }

void ForgotPasswordPopup::OnEnabled() {
  SetBusy(false);
  ClearError();
}

Task<> ForgotPasswordPopup::Reset() {
  if (!StringExt::ValidateEmail(emailField->Text())) co_return SetError(invalidEmailTerm);

  SetBusy(true);
  if (co_await Succeeds(Authenticate::SendPasswordResetEmail(emailField->Text()))) {
    InformAndLeave(passwordResetTerm);
  } else {
    SetBusy(false);
    Inform(emailNotRegisterTerm);
  }
}

void ForgotPasswordPopup::SetBusy(bool busy) {
  resetButton->SetInteractable(!busy);
  backButton->SetInteractable(!busy);
}

}  // namespace korvel
