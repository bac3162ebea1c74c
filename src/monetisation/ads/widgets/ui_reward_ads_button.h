#pragma once

#include "content/ads/placement_names.h"
#include "monetisation/ads/widgets/ads_button.h"

namespace korvel {

// Plays a rewarded advert and tells how it ended. While rewarded adverts are switched off it deactivates its own node.
class UIRewardAdsButton : public AdsButton {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void UpdateAvailabilityAds();

  ads::RewardsAdsPlacementName adsPlacementName;
  std::string action = "default";  // The request's context in analytics.
  SceneEvent<> onAdsRewarded;
  SceneEvent<> onAdsCanceled;

 private:
  void OnButtonClicked() override;
  void OnRewardAdsUpdated() { UpdateAvailabilityAds(); }
  void UpdateShowAdsCompleted(bool completed);

  FIELDS(UIRewardAdsButton, (AdsButton), adsPlacementName, action, onAdsRewarded, onAdsCanceled)
};

}  // namespace korvel
