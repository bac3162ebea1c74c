/*
 * Enters the location when enabled and exits it when disabled. Both read `location` at that
 * moment, so it must keep its value in between.
 */
#include "ui/navigation/ui_location.h"

#include "playerdata/core_handler.h"

namespace korvel {

void UILocation::OnEnabled() { CoreHandler::EnterLocation(location); }

void UILocation::OnDisabled() { CoreHandler::ExitLocation(location); }

}  // namespace korvel
