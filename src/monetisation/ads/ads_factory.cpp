#include "monetisation/ads/ads_factory.h"

#include "monetisation/ads/controllers/app_open_ads_controller.h"
#include "monetisation/ads/controllers/banner_controller.h"
#include "monetisation/ads/controllers/interstitial_controller.h"
#include "monetisation/ads/controllers/native_ads_controller.h"
#include "monetisation/ads/controllers/reward_ads_controller.h"
#include "monetisation/ads/controllers/reward_inter_controller.h"
#include "monetisation/ads/networks/admob/admob_ads.h"
#include "monetisation/ads/networks/inactive/app_lovin_ads.h"
#include "monetisation/ads/networks/inactive/empty_networks.h"
#include "monetisation/ads/networks/iron_source/iron_source_ads.h"

namespace korvel::ads::AdsFactory {

std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config) {
  switch (config.id) {
    case AdsNetworkID::IRONSRC:
      return std::make_unique<IronSourceAds>(config);
    case AdsNetworkID::ADMOB:
      return std::make_unique<AdmobAds>(config);
    case AdsNetworkID::APPLOVIN:
      return std::make_unique<AppLovinAds>(config);
    case AdsNetworkID::VIDEO_NETWORK:
      return std::make_unique<VideoNetworkAds>(config);
    case AdsNetworkID::FB_INSTANT:
      return std::make_unique<FBInstantAds>(config);
    case AdsNetworkID::JOLIBOX:
      return std::make_unique<JoliboxAds>(config);
    case AdsNetworkID::ADSBYGOOGLE:
      return std::make_unique<AdsByGoogle>(config);
    case AdsNetworkID::AMAZON:
      break;
  }
  throw MissingCreatorError(EnumName(config.id));
}

std::unique_ptr<AdsController> CreateAdsController(AdsType type) {
  switch (type) {
    case AdsType::BANNER:
      return std::make_unique<BannerController>();
    case AdsType::INTERSTITIAL:
      return std::make_unique<InterstitialController>();
    case AdsType::REWARDED:
      return std::make_unique<RewardAdsController>();
    case AdsType::NATIVE:
      return std::make_unique<NativeAdsController>();
    case AdsType::RWD_INTER:
      return std::make_unique<RewardInterController>();
    case AdsType::APP_OPEN:
      return std::make_unique<AppOpenAdsController>();
  }
  throw MissingCreatorError(EnumName(type));
}

}  // namespace korvel::ads::AdsFactory
