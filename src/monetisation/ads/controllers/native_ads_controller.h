#pragma once

#include <set>

#include "monetisation/ads/controllers/ads_controller.h"
#include "monetisation/ads/native_ads_displayer.h"

namespace korvel::ads {

// Shows at most one native advert of each size.
class NativeAdsController : public AdsController {
 public:
  NativeAdsController() : AdsController(AdsType::NATIVE) {}

  void AddDisplayer(AdsDisplayer& displayer) override;
  void OnAllSet() override { nativeAd = static_cast<NativeAdsDisplayer*>(EnableHighestDisplayer()); }
  // A native advert needs a request.
  void ShowAds() override {}
  using AdsController::HideAds;

  void ShowAds(const NativeAdsData& data);
  void HideAds(const NativeAdsData& data);
  bool IsAdReady(const NativeAdsPlacementName& placementName, NativeAdsType size) const;

 private:
  std::set<NativeAdsType> showings;
  NativeAdsDisplayer* nativeAd = nullptr;
};

}  // namespace korvel::ads
