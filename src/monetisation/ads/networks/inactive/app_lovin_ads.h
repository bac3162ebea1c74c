#pragma once

#include "monetisation/ads/ads_network.h"

namespace korvel::ads {

// This build has no AppLovin SDK: the network starts, and its displayers never have an advert.
class AppLovinAds : public AdsNetwork {
 public:
  using AdsNetwork::AdsNetwork;

  std::string ToString() const override { return "applovin"; }
  void Init() override { CompleteInit(); }

 private:
  std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& display) override;
};

}  // namespace korvel::ads
