#pragma once

#include "content/ads/ads_type.h"
#include "facades/tracking/tracking_event.h"

namespace korvel::tracking {

enum class AdsAction { None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled, NoFill };

// An event in the life of one advert.
class TrackingAdsEvent : public TrackingEvent {
 public:
  // The contents begin with the network and the placement.
  static std::shared_ptr<TrackingAdsEvent> CreateAds(std::string_view name, ads::AdsType adsType, AdsAction action,
                                                     const std::string& adsNetwork, const std::string& placement,
                                                     const TrackingPairs& pairs = {});

  using TrackingEvent::TrackingEvent;

  EventType Type() const override { return EventType::Ads; }

  ads::AdsType adsType{};
  AdsAction action = AdsAction::None;
  std::string adsNetwork;
  std::string placement;
};

}  // namespace korvel::tracking
