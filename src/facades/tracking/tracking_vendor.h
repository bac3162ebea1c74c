#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "facades/tracking/tracking_event.h"

namespace korvel::tracking {

// Carries events to one analytics service. The tracking configuration names vendors by their registered class.
class TrackingVendor : public Object {
 public:
  virtual void Init() = 0;
  virtual void OnEvent(std::shared_ptr<const TrackingEvent> event) = 0;
  // These two reach the default vendors only.
  virtual void OnAppQuit() {}
  virtual void OnUserLogin(const std::string& /*authId*/) {}

  // That of its entry in the configuration.
  int id = 0;

  FIELDS(TrackingVendor, ())
};

}  // namespace korvel::tracking
