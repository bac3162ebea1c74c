/*
 * Declares the ironSource network. Its start is asynchronous: Init hands over to the SDK agent,
 * and OnInitSuccess completes the start once the agent answers.
 */
#pragma once

#include "monetisation/ads/ads_network.h"

namespace korvel::ads {

// Banners, interstitials and rewarded adverts from ironSource LevelPlay.
class IronSourceAds : public AdsNetwork {
 public:
  explicit IronSourceAds(AdsNetworkConfig config);

  std::string ToString() const override { return "ironsrc"; }
  void Init() override;
  bool PendingDisplayerInit() const override { return true; }

 private:
  std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& display) override;
  void OnInitSuccess();
};

}  // namespace korvel::ads
