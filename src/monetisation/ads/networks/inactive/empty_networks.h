/*
 * Provides networks that differ only in their build symbol and in whether they report themselves
 * started. EmptyNetwork holds the behaviour, and each struct below fixes both values in its
 * constructor.
 */
#pragma once

#include "monetisation/ads/ads_network.h"

// Networks that serve no format in this build. They exist so that a configuration that names them still starts.
namespace korvel::ads {

class EmptyNetwork : public AdsNetwork {
 public:
  void Init() override {
    // With Start::Never, Init leaves CompleteInit uncalled, so the network does not report a
    // start.
    if (start == Start::AtOnce) CompleteInit();
  }

 protected:
  enum class Start { AtOnce, Never };

  EmptyNetwork(AdsNetworkConfig config, const char* buildSymbol, Start start)
      : AdsNetwork(std::move(config)), buildSymbol(buildSymbol), start(start) {}

 private:
  // No type is accepted: each request ends in ThrowNoCreator with the symbol that the subclass
  // gave.
  std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig&) override {
    ThrowNoCreator(buildSymbol, type);
  }

  // Not copied or owned. The subclasses pass string literals, which live as long as the program.
  const char* buildSymbol;
  Start start;
};

struct VideoNetworkAds : EmptyNetwork {
  explicit VideoNetworkAds(const AdsNetworkConfig& config)
      : EmptyNetwork(config, "USE_VIDEO_NETWORK_ADS", Start::Never) {}
};

struct FBInstantAds : EmptyNetwork {
  explicit FBInstantAds(const AdsNetworkConfig& config) : EmptyNetwork(config, "USE_FB_INSTANT_ADS", Start::Never) {}
};

struct JoliboxAds : EmptyNetwork {
  explicit JoliboxAds(const AdsNetworkConfig& config) : EmptyNetwork(config, "USE_JOLIBOX", Start::AtOnce) {}
};

struct AdsByGoogle : EmptyNetwork {
  explicit AdsByGoogle(const AdsNetworkConfig& config) : EmptyNetwork(config, "USE_ADSBYGOOGLE", Start::AtOnce) {}
};

}  // namespace korvel::ads
