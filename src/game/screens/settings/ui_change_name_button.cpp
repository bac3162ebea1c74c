/*
 * Passes the typed name to UserProperty on a click, and ignores an empty one.
 */
#include "game/screens/settings/ui_change_name_button.h"

#include "game/model/user_property.h"

namespace brontel {

void UIChangeNameButton::OnFirstFrame() {
  // A button that is already set is kept, otherwise the node's own is used.
  if (!button) button = GetNode().Get<Button>();
  button->onClick.Add(this, &UIChangeNameButton::OnClick);
}

void UIChangeNameButton::OnClick() {
  if (!inputName->Text().empty()) UserProperty::SetName(inputName->Text());
}

}  // namespace brontel
