#pragma once

#include "facades/tracking/adjust_tracking.h"
#include "facades/tracking/tracking_vendor.h"

// Vendors that a configuration may name, and that pass no event on.
namespace korvel::tracking {

class PassiveVendor : public TrackingVendor {
 public:
  void Init() override {}
  void OnEvent(std::shared_ptr<const TrackingEvent>) override {}

  FIELDS(PassiveVendor, (TrackingVendor))
};

// Starts the attribution service, which the router tells of revenue directly.
class AdjustTrackingVendor : public PassiveVendor {
 public:
  void Init() override { AdjustTracking::Ins()->Init(); }

  FIELDS(AdjustTrackingVendor, (PassiveVendor))
};

class AppFlyerTrackingVendor : public PassiveVendor {
  FIELDS(AppFlyerTrackingVendor, (PassiveVendor))
};

class FBTrackingVendor : public PassiveVendor {
  FIELDS(FBTrackingVendor, (PassiveVendor))
};

class GATrackingVendor : public PassiveVendor {
  FIELDS(GATrackingVendor, (PassiveVendor))
};

class LionTrackingVendor : public PassiveVendor {
  FIELDS(LionTrackingVendor, (PassiveVendor))
};

}  // namespace korvel::tracking
