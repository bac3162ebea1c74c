/*
 * Registers the content classes, then four from this layer, each under its bare class name:
 * tracking::AdjustTracking goes in without its namespace.
 */
#include "facades/classes.h"

#include "content/classes.h"
#include "facades/boot_step.h"
#include "facades/internet_connection_watcher.h"
#include "facades/tracking/adjust_tracking.h"
#include "facades/tracking/tracking_manager.h"

namespace korvel {

void RegisterFacadesClasses() {
  RegisterContentClasses();
  RegisterClass<tracking::AdjustTracking>("AdjustTracking");
  RegisterClass<BootStep>("BootStep");
  RegisterClass<InternetConnectionWatcher>("InternetConnectionWatcher");
  RegisterClass<TrackingManager>("TrackingManager");
}

}  // namespace korvel
