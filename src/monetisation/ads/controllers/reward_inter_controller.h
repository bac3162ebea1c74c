#pragma once

#include "monetisation/ads/controllers/ads_controller.h"

namespace korvel::ads {

// Rewarded interstitials, which no level gates.
class RewardInterController : public AdsController {
 public:
  RewardInterController() : AdsController(AdsType::RWD_INTER) {}

  void ShowAds() override;

 private:
  void OnAdsShow(AdsDisplayer& displayer) override;
  void OnAdsShowComplete(AdsDisplayer& displayer) override;
  void OnAdsCancel(AdsDisplayer& displayer) override;
  void OnAdsHide(AdsDisplayer& displayer) override;

  AdsDisplayer* current = nullptr;
};

}  // namespace korvel::ads
