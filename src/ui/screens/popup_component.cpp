/*
 * Creates a popup by name and throws if there is none, so callers need no null check.
 */
#include "ui/screens/popup_component.h"

namespace korvel {

Popup& PopupComponent::Create(std::string_view kind, const std::string& name) {
  const Ref<Popup> popup = Popups::Create(name);
  if (!popup) throw NullReferenceError(fmt::format("{} {} does not exist!", kind, name));
  return *popup;
}

}  // namespace korvel
