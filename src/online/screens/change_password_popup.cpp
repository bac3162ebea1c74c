#include "online/screens/change_password_popup.h"

#include "core/text/string_ext.h"

namespace korvel {

Ref<ChangePasswordPopup> ChangePasswordPopup::Show() {
  return BasePopup::Show<ChangePasswordPopup>("ChangePassword", PopupShowMethod::NO_QUEUE);
}

void ChangePasswordPopup::OnFirstFrame() { changeButton->onClick.Add(this, &ChangePasswordPopup::Change); }

Task<> ChangePasswordPopup::Change() {
  if (std::min(oldPasswordField->TextLength(), newPasswordField->TextLength()) < kMinPasswordLength)
    co_return SetError(passwordTooShortTerm);
  // Taken now, since the field can be edited while the old password is being checked.
  const std::string newPassword = newPasswordField->Text();
  if (newPassword != confirmPasswordField->Text()) co_return SetError(passwordNotMatchTerm);

  SetBusy(true);
  if (co_await Succeeds(Authenticate::ReauthenticateWithPassword(oldPasswordField->Text()))) {
    Report(co_await Authenticate::UpdatePasswordAsync(newPassword));
  } else {
    Inform(passwordNotCorrectTerm);
  }
  SetBusy(false);
}

void ChangePasswordPopup::Report(const UpdatePasswordResult& result) {
  if (result.success) {
    Hide();
    Inform(changePasswordSuccessTerm);
  } else {
    InfoPopup::Show(fmt::format("{} [{}]", StringExt::ToLocalized(changePasswordFailedTerm), result.error));
  }
}

void ChangePasswordPopup::SetBusy(bool busy) {
  changeButton->SetInteractable(!busy);
  backButton->SetInteractable(!busy);
}

}  // namespace korvel
