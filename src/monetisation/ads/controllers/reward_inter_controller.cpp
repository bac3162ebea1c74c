#include "monetisation/ads/controllers/reward_inter_controller.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"

namespace korvel::ads {

void RewardInterController::ShowAds() {
  if (isShowing) return;
  current = AvailableDisplayer();
  if (!current) return TrackingManager::OnRewardInterNoFill();
  BeginShowing(*current);
}

void RewardInterController::OnAdsShow(AdsDisplayer& displayer) {
  AdsController::OnAdsShow(displayer);
  TrackingManager::OnRewardInterShow(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
}

void RewardInterController::OnAdsShowComplete(AdsDisplayer& displayer) {
  TrackingManager::OnRewardInterShowComplete(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::OnAdsCancel(AdsDisplayer& displayer) {
  TrackingManager::OnRewardInterCancel(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
}

void RewardInterController::OnAdsHide(AdsDisplayer& displayer) {
  if (isShowing && &displayer == current) EndShowing(displayer);
}

}  // namespace korvel::ads
