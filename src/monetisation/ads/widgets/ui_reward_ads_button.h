#pragma once

#include "content/ads/placement_names.h"
#include "monetisation/ads/widgets/ads_button.h"
#include "ui/shop/reward_ads_source.h"

namespace korvel {

// Plays a rewarded advert and tells how it ended. While rewarded adverts are switched off it deactivates its own node.
class UIRewardAdsButton : public AdsButton, public RewardAdsSource {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void UpdateAvailabilityAds();

  Button& GetButton() const override { return *button; }
  Event<>& RewardedEvent() override { return onAdsRewarded; }
  Event<>& CanceledEvent() override { return onAdsCanceled; }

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
