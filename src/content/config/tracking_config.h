#pragma once

#include "content/base/base_data.h"

namespace korvel::tracking {

struct AdjustConfig {
  std::string key;
  std::string iapEventToken;

  FIELDS(AdjustConfig, (), key, iapEventToken)
};

struct VendorConfig : BaseData {
  using BaseData::BaseData;

  std::string className;
  bool enabled = true;
  bool asDefault = true;  // It gets every event that no EventConfig sends elsewhere.

  FIELDS(VendorConfig, (BaseData), className, enabled, asDefault)
};

// Sends one event to vendors of its own.
struct EventConfig {
  std::string name;
  std::vector<int> vendorIds;
  bool deletable = false;

  FIELDS(EventConfig, (), name, vendorIds, deletable)
};

struct TrackingConfig {
  bool debugLog = false;
  std::string appFlyerKey;
  AdjustConfig androidAdjust;
  AdjustConfig iosAdjust;
  bool useAdjustSandbox = false;
  std::vector<VendorConfig> vendors;
  std::vector<EventConfig> customEvents;

  FIELDS(TrackingConfig, (), debugLog, appFlyerKey, androidAdjust, iosAdjust, useAdjustSandbox, vendors, customEvents)
};

}  // namespace korvel::tracking
