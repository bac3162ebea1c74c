/*
 * Builds one row for each configured language whenever the popup is shown, and a click on a row
 * passes its code to Localization and UserData before hiding. Ins holds the popup that is up until
 * OnHide clears it, after which Show makes a new one.
 */
#include "game/screens/settings/language_popup.h"

#include "engine/text/localization.h"
#include "playerdata/profile/user_data.h"

namespace brontel {

Ref<LanguagePopup> LanguagePopup::Show() {
  if (!*Ins) *Ins = BasePopup::Show<LanguagePopup>("LanguagePopup", PopupShowMethod::NO_QUEUE);
  return *Ins;
}

void LanguagePopup::OnHide() {
  *Ins = nullptr;
  BasePopup::OnHide();
}

void LanguagePopup::LoadLanguages() {
  // The member is emptied as the old rows are destroyed, so showing the popup again does not
  // double the list.
  for (const Ref<UILanguageExtButton>& row : std::exchange(lstLanguageButtons, {})) row->GetNode().DestroyNow();
  for (const Language& language : GlobalConfig::Ins()->languages) {
    auto& row = templateBtn.Instantiate<UILanguageExtButton>(parentBtn);
    row.GetNode().name = "Language_" + language.code;
    row.SetData(language);
    row.onClick = {this, &LanguagePopup::OnChangeLanguage};
    lstLanguageButtons.emplace_back(row);
  }
}

void LanguagePopup::OnChangeLanguage(UILanguageExtButton& row) {
  Localization::SetCurrentLanguage(row.GetLanguage().code);
  UserData::SetLanguage(row.GetLanguage().code);
  Hide();
}

void ButtonOpenLanguagePopup::OnClick() {
  // This has to come first, or it would hide the language list as well.
  Popups::HideAll();
  LanguagePopup::Show();
}

}  // namespace brontel
