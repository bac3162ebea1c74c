/*
 * Passes itself to the IAPTriggerController on enabling and takes itself out on disabling; without
 * a controller instance both do nothing.
 */
#include "playerdata/triggers/iap_trigger_listener.h"

#include "playerdata/triggers/iap_trigger_controller.h"

namespace korvel {

void IAPTriggerListener::OnEnabled() {
  if (const auto controller = IAPTriggerController::Ins()) controller->RegisterListener(this);
}

void IAPTriggerListener::OnDisabled() {
  if (const auto controller = IAPTriggerController::Ins()) controller->UnregisterListener(this);
}

}  // namespace korvel
