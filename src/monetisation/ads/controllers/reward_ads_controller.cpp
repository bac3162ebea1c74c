#include "monetisation/ads/controllers/reward_ads_controller.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/iron_source/iron_source_full_screen.h"

namespace korvel::ads {

void RewardAdsController::ShowAds() {
  if (!enabled || isShowing) return;
  AdsDisplayer* displayer = AvailableDisplayer();
  if (!displayer) return TrackingManager::OnRewardAdsNoFill();
  if (auto* ironSource = dynamic_cast<IronSourceRewardAds*>(displayer)) {
    ironSource->customPlacementName = customPlacementName;
  }
  BeginShowing(*displayer);
}

void RewardAdsController::OnAdsLoaded(AdsDisplayer& displayer) {
  AdsController::OnAdsLoaded(displayer);
  TrackingManager::OnRewardAdsLoad(displayer.NetworkName(), displayer.Placement());
  Ads::NotifyRewardedAdLoaded(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
  TrackingManager::OnRewardAdsLoadFailed(displayer.NetworkName(), displayer.Placement());
  Ads::NotifyRewardedAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void RewardAdsController::OnAdsShow(AdsDisplayer& displayer) {
  AdsController::OnAdsShow(displayer);
  TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
  Ads::NotifyRewardedAdShowed(displayer.NetworkName(), displayer.Placement());
  CountShown("zkw_rwd_num", "rwd_num");
}

void RewardAdsController::OnAdsShowComplete(AdsDisplayer& displayer) {
  TrackingManager::OnRewardAdsComplete(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
  Ads::NotifyRewardedAdCompleted(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsClicked(AdsDisplayer& displayer) {
  TrackingManager::OnRewardAdsClick(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
  Ads::NotifyRewardedAdClicked(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsCancel(AdsDisplayer& displayer) {
  TrackingManager::OnRewardAdsCanceled(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
  Ads::NotifyRewardedAdCanceled(displayer.NetworkName(), displayer.Placement());
}

}  // namespace korvel::ads
