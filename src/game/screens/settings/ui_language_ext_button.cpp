/*
 * Shows one language by a translated term, or by its plain text if there is no such term, and
 * marks the row whose code is the player's. A click hands the row itself to the listener of
 * onClick.
 */
#include "game/screens/settings/ui_language_ext_button.h"

#include "core/text/ascii.h"
#include "core/text/unicode.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "playerdata/profile/user_data.h"

namespace brontel {

namespace {

// Works on code points rather than bytes, so letters outside ASCII can change as well.
std::string UpperCased(std::string_view text) {
  std::u32string letters = unicode::Decode(text);
  std::ranges::transform(letters, letters.begin(), unicode::ToUpper);
  return EncodeUtf8(letters);
}

}  // namespace

void UILanguageExtButton::SetData(const Language& data) {
  language = data;
  // Case doesn't count here: "EN" matches "en".
  SetSelected(std::ranges::equal(data.code, UserData::Language(), {}, ascii::ToLower, ascii::ToLower));
  if (Localization::HasTerm(data.text)) {
    txtLabel->SetTerm(data.text);
  } else {
    txtLabel->SetText(forceUpperCase ? UpperCased(data.text) : data.text);
  }
}

void UILanguageExtButton::SetSelected(bool value) {
  selected = value;
  if (highlightNode) highlightNode->SetActive(value);
}

void UILanguageExtButton::OnFirstFrame() {
  if (button) button->onClick.Add(this, [this] { onClick(*this); });
  SetSelected(selected);
}

}  // namespace brontel
