#include "monetisation/ads/controllers/native_ads_controller.h"

namespace korvel::ads {

void NativeAdsController::AddDisplayer(AdsDisplayer& displayer) {
  if (!dynamic_cast<NativeAdsDisplayer*>(&displayer))
    return LogError("NativeAdsController only accept NativeAdsDisplayer");
  AdsController::AddDisplayer(displayer);
}

void NativeAdsController::ShowAds(const NativeAdsData& data) {
  if (!enabled || !nativeAd || showings.contains(data.type)) return;
  nativeAd->adsData = data;
  nativeAd->Show();
  showings.insert(data.type);
  onAdsShow(*nativeAd);
}

void NativeAdsController::HideAds(const NativeAdsData& data) {
  if (showings.erase(data.type) == 0) return;
  nativeAd->adsData = data;
  nativeAd->Hide();
  onAdsHide(*nativeAd);
}

bool NativeAdsController::IsAdReady(const NativeAdsPlacementName& placementName, NativeAdsType size) const {
  return nativeAd && nativeAd->IsAdsReady(placementName, size);
}

}  // namespace korvel::ads
