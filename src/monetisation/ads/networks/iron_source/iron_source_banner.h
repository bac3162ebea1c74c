#pragma once

#include "monetisation/ads/networks/iron_source/iron_source_ad_displayer.h"

namespace korvel::ads {

// The backup unit fills the slot first; once the main unit has loaded, it keeps the slot for good.
class IronSourceBanner : public IronSourceAdDisplayer<platform::levelplay::BannerAd> {
 public:
  IronSourceBanner(AdsNetwork& network, DisplayConfig display)
      : IronSourceAdDisplayer(AdsType::BANNER, network, std::move(display)) {}

  Vec2 Size() const override;
  bool AdsAvailable() const override { return true; }
  void Load() override { LoadOnceStarted(); }
  void Show() override;
  void Hide() override;

 private:
  using BannerAd = platform::levelplay::BannerAd;

  std::unique_ptr<BannerAd> CreateAd(const std::string& adUnitId) override;
  void OnLoaded(const AdInfo& info) override;
  Task<> LoadOnceStarted();

  BannerAd* showingAd = nullptr;
};

}  // namespace korvel::ads
