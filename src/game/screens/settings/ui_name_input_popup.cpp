/*
 * Checks a typed name and hands it to GameManager if it fits; otherwise a note gives the limit
 * that was missed. The confirm button and the field's submit both end in SaveName, and each edit
 * clears the last result. Hiding shows the Information popup again, which reads the name anew in
 * its OnShow.
 */
#include "game/screens/settings/ui_name_input_popup.h"

#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/profiles/user_name.h"
#include "game/screens/lobby/ui_manager.h"

namespace brontel {

void UINameInputPopup::OnAttached() {
  BasePopup::OnAttached();
  closeBtn->onClick.Add(this, &UINameInputPopup::Hide);
  confirmBtn->onClick.Add(this, &UINameInputPopup::SaveName);
  nameField->onSubmit.Add(this, &UINameInputPopup::SaveName);
  nameField->onValueChanged.Add(this, &UINameInputPopup::ClearNote);
}

void UINameInputPopup::OnShow() { ClearNote(); }

void UINameInputPopup::OnHide() {
  BasePopup::OnHide();
  UIManager::ShowPopup("Information");
}

void UINameInputPopup::SaveName() {
  ClearNote();
  const UserNameCheck check = CheckUserName(nameField->Text());
  if (check == UserNameCheck::Fits) {
    GameManager::Ins()->SetName(nameField->Text());
    savedMark->SetActive(true);
    return;
  }
  const ProfilesConfig& config = GameConfig::Ins()->profilesConfig;
  // A result other than Fits and TooLong is reported as too short, with MinNameLength as the
  // limit.
  const bool tooLong = check == UserNameCheck::TooLong;
  noteText->SetTerm(tooLong ? nameTooLong : nameTooShort);
  noteText->SetParameter("limit", std::to_string(tooLong ? config.MaxNameLength : config.MinNameLength));
}

void UINameInputPopup::ClearNote() {
  noteText->SetText("");
  savedMark->SetActive(false);
}

}  // namespace brontel
