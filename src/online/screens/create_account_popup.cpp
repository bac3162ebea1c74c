#include "online/screens/create_account_popup.h"

#include "core/text/string_ext.h"
#include "online/auth/authenticate.h"

namespace korvel {

Ref<CreateAccountPopup> CreateAccountPopup::Show() {
  return BasePopup::Show<CreateAccountPopup>("CreateAccount", PopupShowMethod::NO_QUEUE);
}

void CreateAccountPopup::OnFirstFrame() { createButton->onClick.Add(this, &CreateAccountPopup::Create); }

void CreateAccountPopup::OnEnabled() {
  SetBusy(false);
  ClearError();
  for (InputField* field : {emailField, passwordField, rePasswordField}) field->SetText("");
}

Task<> CreateAccountPopup::Create() {
  if (!StringExt::ValidateEmail(emailField->Text())) co_return SetError(invalidEmailTerm);
  if (passwordField->TextLength() < kMinPasswordLength) co_return SetError(passwordTooShortTerm);
  if (passwordField->Text() != rePasswordField->Text()) co_return SetError(passwordNotMatchTerm);

  SetBusy(true);
  if (co_await Succeeds(Authenticate::CreateUserWithEmailAndPassword(emailField->Text(), passwordField->Text()))) {
    InformAndLeave(createAccountTerm);
  } else {
    Inform(emailExistTerm);
    SetBusy(false);
  }
}

void CreateAccountPopup::SetBusy(bool busy) {
  createButton->SetInteractable(!busy);
  backButton->SetInteractable(!busy);
}

}  // namespace korvel
