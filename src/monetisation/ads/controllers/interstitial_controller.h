#pragma once

#include "monetisation/ads/controllers/ads_controller.h"

namespace korvel::ads {

// Keeps a gap between interstitials, and after a rewarded advert.
class InterstitialController : public AdsController {
 public:
  InterstitialController() : AdsController(AdsType::INTERSTITIAL) {}

  void Init() override;
  void ShowAds() override;

  bool forceShow = false;  // Ignores the gap.

 private:
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
  void OnAdsShow(AdsDisplayer& displayer) override;
  void OnAdsShowFailed(AdsDisplayer& /*displayer*/) override { isShowing = false; }
  void OnAdsClicked(AdsDisplayer& displayer) override;
  void OnAdsHide(AdsDisplayer& displayer) override;
  void UpdateNextShowTime();
  void UpdateNextShowTimeAfterRewardedAds();

  DateTime nextShowTime = LocalNow();
};

}  // namespace korvel::ads
