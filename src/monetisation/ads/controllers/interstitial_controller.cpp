#include "monetisation/ads/controllers/interstitial_controller.h"

#include "content/ads/remote_config_key.h"
#include "facades/remote_config/remote_config.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"

namespace korvel::ads {

void InterstitialController::Init() {
  if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED)) {
    rewarded->onAdsHide.Add(this, &InterstitialController::UpdateNextShowTimeAfterRewardedAds);
  }
}

void InterstitialController::ShowAds() {
  if (enabled && (forceShow || LocalNow() >= nextShowTime)) {
    if (AdsDisplayer* displayer = AvailableDisplayer()) return BeginShowing(*displayer);
    TrackingManager::OnInterstitialNoFill();
  }
  Ads::UpdateShowAdsComplete(type, false);
}

void InterstitialController::OnAdsLoaded(AdsDisplayer& displayer) {
  AdsController::OnAdsLoaded(displayer);
  TrackingManager::OnInterstitialLoad(displayer.NetworkName(), displayer.Placement());
  Ads::NotifyInterAdLoaded(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
  TrackingManager::OnInterstitialLoadFailed(displayer.NetworkName(), displayer.Placement());
  Ads::NotifyInterAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void InterstitialController::OnAdsShow(AdsDisplayer& displayer) {
  AdsController::OnAdsShow(displayer);
  TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), *Ads::CurrentContext);
  Ads::NotifyInterAdShowed(displayer.NetworkName(), displayer.Placement());
  CountShown("zkw_inter_num", "inter_num");
}

void InterstitialController::OnAdsClicked(AdsDisplayer& displayer) {
  TrackingManager::OnInterstitialClick(displayer.NetworkName(), displayer.Placement());
  Ads::NotifyInterAdClicked(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsHide(AdsDisplayer& displayer) {
  EndShowing(displayer);
  UpdateNextShowTime();
}

void InterstitialController::UpdateNextShowTime() {
  const int gap = RemoteConfig::GetInt(RemoteConfigKey::kInter_ads_show_gap, Ads::InterstitialConfig().showTimeGap);
  nextShowTime = LocalNow().AddSeconds(gap);
}

// This replaces even a later time.
void InterstitialController::UpdateNextShowTimeAfterRewardedAds() {
  const int gap = RemoteConfig::GetInt(RemoteConfigKey::kRewarded_ads_show_gap_inter,
                                       Ads::InterstitialConfig().showTimeRewardedAdsGap);
  nextShowTime = LocalNow().AddSeconds(gap);
}

}  // namespace korvel::ads
