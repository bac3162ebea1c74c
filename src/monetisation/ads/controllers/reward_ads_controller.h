#pragma once

#include "monetisation/ads/controllers/ads_controller.h"

namespace korvel::ads {

class RewardAdsController : public AdsController {
 public:
  RewardAdsController() : AdsController(AdsType::REWARDED) {}

  void ShowAds() override;

  std::string customPlacementName;

 private:
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
  void OnAdsShow(AdsDisplayer& displayer) override;
  void OnAdsShowComplete(AdsDisplayer& displayer) override;
  void OnAdsClicked(AdsDisplayer& displayer) override;
  void OnAdsCancel(AdsDisplayer& displayer) override;
  void OnAdsHide(AdsDisplayer& displayer) override { EndShowing(displayer); }
};

}  // namespace korvel::ads
