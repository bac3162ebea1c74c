#pragma once

#include "monetisation/ads/networks/iron_source/iron_source_ad_displayer.h"

namespace korvel::ads {

// What interstitials and rewarded adverts share: the game stands still while one shows, and its unit loads again a
// moment after the close.
class IronSourceFullScreen : public IronSourceAdDisplayer<platform::levelplay::FullScreenAd> {
 public:
  using IronSourceAdDisplayer::IronSourceAdDisplayer;

  void Init() override;
  void Load() override;

 protected:
  using FullScreenAd = platform::levelplay::FullScreenAd;

  std::unique_ptr<FullScreenAd> CreateAd(const std::string& adUnitId) override;
  void OnLoaded(const AdInfo& info) override;
  virtual void OnDisplayed(const AdInfo& info);
  virtual void OnDisplayFailed() = 0;
  virtual void OnClosed() = 0;

  // Only the main unit is shown with the placement.
  void ShowReadyAd(const std::string& placement);
  void FinishShowing(bool completed);
};

class IronSourceInterstitial : public IronSourceFullScreen {
 public:
  IronSourceInterstitial(AdsNetwork& network, DisplayConfig display)
      : IronSourceFullScreen(AdsType::INTERSTITIAL, network, std::move(display)) {}

  void Show() override { ShowReadyAd(""); }

 private:
  void OnDisplayFailed() override;
  void OnClosed() override { FinishShowing(true); }
};

class IronSourceRewardAds : public IronSourceFullScreen {
 public:
  IronSourceRewardAds(AdsNetwork& network, DisplayConfig display)
      : IronSourceFullScreen(AdsType::REWARDED, network, std::move(display)) {}

  void Show() override;

  std::string customPlacementName;

 private:
  std::unique_ptr<FullScreenAd> CreateAd(const std::string& adUnitId) override;
  void OnLoaded(const AdInfo& info) override;
  void OnDisplayed(const AdInfo& info) override;
  void OnDisplayFailed() override;
  void OnClosed() override;

  bool videoCompleted = false;
};

}  // namespace korvel::ads
