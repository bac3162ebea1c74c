/*
 * Lists the configured languages and applies the chosen one only on Confirm. selectedButton is the
 * row in effect and newLanguageButton the highlighted one, and Confirm acts when they differ.
 */
#include "ui/controls/ui_language_scroller.h"

#include "engine/text/localization.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void UILanguageButton::SetData(const Language& data) {
  language = data;
  nameText->SetTerm(language.text);
}

void UILanguageButton::SetSelected(bool value) {
  _selected = value;
  highlightNode->SetActive(value);
}

void UILanguageButton::OnFirstFrame() {
  button->onClick.Add(this, [this] { onClick(*this); });
  // Repeats the stored state so that the highlight matches it from the first frame.
  SetSelected(_selected);
}

void UILanguageScroller::OnFirstFrame() {
  const std::vector<Language>& languages = GlobalConfig::Ins()->languages;
  std::string current = UserData::Language();
  // A saved language that is not in the list gives way to the one the localization currently uses.
  if (std::ranges::count(languages, current, &Language::code) == 0) current = Localization::CurrentLanguage();
  listContainer.SetList(container, languages, [&](UILanguageButton& row) {
    row.onClick = {this, &UILanguageScroller::OnLanguageSelected};
    if (row.GetLanguage().code == current) selectedButton = row;
  });
  if (!selectedButton) return;
  // Makes both buttons the same row, so confirming without another choice changes nothing.
  OnLanguageSelected(*selectedButton);
  selectedButton->GetNode().SetAsFirstSibling();
}

void UILanguageScroller::OnLanguageSelected(UILanguageButton& chosen) {
  // Clearing the old row first keeps the highlight on when the same row is clicked twice.
  if (newLanguageButton) newLanguageButton->SetSelected(false);
  newLanguageButton = chosen;
  chosen.SetSelected(true);
}

void UILanguageScroller::Confirm() {
  // Also covers the case where no row was ever chosen, as both are then empty and must not be
  // dereferenced below.
  if (newLanguageButton == selectedButton) return;
  selectedButton = newLanguageButton;
  Localization::SetCurrentLanguage(selectedButton->GetLanguage().code);
  UserData::SetLanguage(selectedButton->GetLanguage().code);
}

}  // namespace korvel
