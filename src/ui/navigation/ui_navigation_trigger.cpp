/*
 * Passes a click on to the navigation handler; an id of zero or below does nothing.
 */
#include "ui/navigation/ui_navigation_trigger.h"

#include "playerdata/triggers/navigation_handler.h"

namespace korvel {

void UINavigationTrigger::OnClick() const {
  if (navigationId > 0) NavigationHandler::Ins()->DoNavigate(navigationId);
}

}  // namespace korvel
