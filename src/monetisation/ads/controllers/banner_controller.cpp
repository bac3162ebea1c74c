#include "monetisation/ads/controllers/banner_controller.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"

namespace korvel::ads {

void BannerController::Init() {
  onAdsShow.Add([](AdsDisplayer&) { (*Ads::onBannerVisibilityChanged)(true); });
  onAdsHide.Add([](AdsDisplayer&) { (*Ads::onBannerVisibilityChanged)(false); });
}

void BannerController::ShowAds() {
  if (!enabled || isShowing) return;
  current = AvailableDisplayer();
  isShowing = true;  // Also without a banner: the first that loads then shows.
  if (AdsDisplayer* ironSourceBanner = FindAdDisplayer(AdsNetworkID::IRONSRC)) ironSourceBanner->Load();
  if (current) ShowCurrent();
}

void BannerController::HideAds() {
  isShowing = false;
  if (!current) return;
  current->Hide();
  onAdsHide(*current);
  current = nullptr;
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer) {
  AdsController::OnAdsLoaded(displayer);
  TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
  if (!isShowing) return displayer.Hide();
  if (current && displayer.config.order >= current->config.order) return;
  if (current) current->Hide();
  current = &displayer;
  ShowCurrent();
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int, const std::string&) {
  TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

void BannerController::ShowCurrent() {
  current->Show();
  TrackingManager::OnBannerShow(current->NetworkName(), current->Placement());
  onAdsShow(*current);
}

}  // namespace korvel::ads
