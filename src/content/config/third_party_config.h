#pragma once

#include "content/ads/ads_config.h"
#include "content/config/push_notification_config.h"
#include "content/config/tracking_config.h"
#include "core/singleton_asset.h"

namespace korvel {

// Which outside services a build includes.
struct SymbolDefined {
  bool useGoogleMobileAds = false;
  bool useIronSrcAds = false;
  bool useVideoNetworkAds = false;
  bool useNativeAdmob = false;
  bool useAppFlyer = false;
  bool useAdjust = false;
  bool useMaxSDK = false;
  bool useFacebookSDK = false;
  bool useFBInstant = false;
  bool useFBInstantAds = false;
  bool useJoliboxAds = false;
  bool useAdsByGoogle = false;
  bool useLionSDK = false;
  bool useAmazonSDK = false;
  bool useGameAnalytic = false;
  bool isUseAmazonMediation = false;
  bool isUseGoogleMobileAdsMediation = false;

  FIELDS(SymbolDefined, (), useGoogleMobileAds, useIronSrcAds, useVideoNetworkAds, useNativeAdmob, useAppFlyer,
         useAdjust, useMaxSDK, useFacebookSDK, useFBInstant, useFBInstantAds, useJoliboxAds, useAdsByGoogle, useLionSDK,
         useAmazonSDK, useGameAnalytic, isUseAmazonMediation, isUseGoogleMobileAdsMediation)
};

struct FirbaseConfig {
  std::string dynamicLinkDomain;
  std::string dynamicLinkPrefix;

  FIELDS(FirbaseConfig, (), dynamicLinkDomain, dynamicLinkPrefix)
};

// The settings of analytics, adverts and reminders.
class ThirdPartyConfig : public SingletonAsset<ThirdPartyConfig> {
 public:
  bool syncIds = true;
  SymbolDefined mobileDefine;
  SymbolDefined webGLDefine;
  tracking::TrackingConfig trackingConfig;
  ads::AdsConfig adsConfig;
  PushNotificationConfig pushNotiConfig;
  FirbaseConfig firbaseConfig;

  FIELDS(ThirdPartyConfig, (), syncIds, mobileDefine, webGLDefine, trackingConfig, adsConfig, pushNotiConfig,
         firbaseConfig)
};

}  // namespace korvel
