#pragma once

#include "monetisation/ads/ads_network.h"

namespace korvel::ads {

// App-open adverts, rewarded interstitials and native adverts from AdMob.
class AdmobAds : public AdsNetwork {
 public:
  using AdsNetwork::AdsNetwork;

  std::string ToString() const override { return "admob"; }
  void Init() override;
  bool PendingDisplayerInit() const override { return true; }

 private:
  std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& display) override;
  void OnRemoteConfigFetched();
};

}  // namespace korvel::ads
