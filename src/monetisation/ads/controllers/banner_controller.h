#pragma once

#include "monetisation/ads/controllers/ads_controller.h"

namespace korvel::ads {

// Keeps the best loaded banner on screen for as long as one is wanted.
class BannerController : public AdsController {
 public:
  BannerController() : AdsController(AdsType::BANNER) {}

  void Init() override;
  void ShowAds() override;
  void HideAds() override;
  Vec2 DisplaySize() const override { return current ? current->Size() : Vec2(); }

 private:
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
  void ShowCurrent();

  AdsDisplayer* current = nullptr;
};

}  // namespace korvel::ads
