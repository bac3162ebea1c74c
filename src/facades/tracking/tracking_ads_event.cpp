/*
 * Builds the router's advert events: network and placement are put before the caller's pairs, and
 * all of them are parsed into the contents.
 */
#include "facades/tracking/tracking_ads_event.h"

#include "facades/tracking/tracking_constants.h"

namespace korvel::tracking {

std::shared_ptr<TrackingAdsEvent> TrackingAdsEvent::CreateAds(std::string_view name, ads::AdsType adsType,
                                                              AdsAction action, const std::string& adsNetwork,
                                                              const std::string& placement,
                                                              const TrackingPairs& pairs) {
  TrackingPairs all{{TrackingConstants::kAdNetwork, adsNetwork}, {TrackingConstants::kPlacement, placement}};
  all.insert(all.end(), pairs.begin(), pairs.end());

  auto event = std::make_shared<TrackingAdsEvent>(name);
  // Network and placement end up in two places, in the contents and as fields; changing one later
  // does not change the other.
  event->contents = TrackingHelper::ParseParameters(all);
  event->adsType = adsType;
  event->action = action;
  event->adsNetwork = adsNetwork;
  event->placement = placement;
  return event;
}

}  // namespace korvel::tracking
