/*
 * Gives each supported AppLovin format a displayer that makes no SDK call, so that callers can
 * create one as they would for a working network. Banner, interstitial, rewarded and app-open
 * share one template, while native has its own type because it needs a different base class.
 */
#include "monetisation/ads/networks/inactive/app_lovin_ads.h"

#include "monetisation/ads/native_ads_displayer.h"

namespace korvel::ads {
namespace {

// The format is a template argument, so each alias below is a distinct type that passes its own
// AdsType to the base.
template <AdsType kFormat>
struct IdleDisplayer : AutoHideDisplayer {
  IdleDisplayer(AdsNetwork& network, const DisplayConfig& display) : AutoHideDisplayer(kFormat, network, display) {}

  void Init() override {}
  void Load() override {}
  void Show() override {}
};

using AppLovinBanner = IdleDisplayer<AdsType::BANNER>;
using AppLovinInterstitial = IdleDisplayer<AdsType::INTERSTITIAL>;
using AppLovinRewardAds = IdleDisplayer<AdsType::REWARDED>;
using AppLovinAppOpenAd = IdleDisplayer<AdsType::APP_OPEN>;

struct AppLovinNativeAd : NativeAdsDisplayer {
  using NativeAdsDisplayer::NativeAdsDisplayer;

  // Constant, so a caller that asks before showing never gets as far as showing.
  bool IsAdsReady(const NativeAdsPlacementName&, NativeAdsType) const override { return false; }
};

}  // namespace

std::unique_ptr<AdsDisplayer> AppLovinAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& display) {
  switch (type) {
    case AdsType::BANNER:
      return std::make_unique<AppLovinBanner>(*this, display);
    case AdsType::INTERSTITIAL:
      return std::make_unique<AppLovinInterstitial>(*this, display);
    case AdsType::REWARDED:
      return std::make_unique<AppLovinRewardAds>(*this, display);
    case AdsType::APP_OPEN:
      return std::make_unique<AppLovinAppOpenAd>(*this, display);
    case AdsType::NATIVE:
      return std::make_unique<AppLovinNativeAd>(*this, display);
    default:
      ThrowNoCreator("USE_MAX_SDK", type);
  }
}

}  // namespace korvel::ads
