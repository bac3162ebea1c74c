#pragma once

#include <vector>

#include "facades/tracking/tracking_vendor.h"

namespace korvel::tracking {

// Logs events in the cloud's analytics. Those that come before the back end has started wait for it.
class FirebaseTrackingVendor : public TrackingVendor {
 public:
  void Init() override;
  void OnEvent(std::shared_ptr<const TrackingEvent> event) override;

 private:
  void OnFirebaseInitialized();

  bool firebaseInitialized = false;
  std::vector<std::shared_ptr<const TrackingEvent>> pendingEvents;

  FIELDS(FirebaseTrackingVendor, (TrackingVendor))
};

}  // namespace korvel::tracking
