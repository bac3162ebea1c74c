/*
 * Holds the settings for adverts, with a default for each plain value. AdsConfig is the root: it
 * joins one struct for each kind of advert, a list of networks and the settings for each platform.
 * Code that reads it gets a network through FindAdsNetwork and the platform's settings through
 * AdsPlatform, both of which return views into the config, not copies.
 */
#pragma once

#include <any>

#include "content/ads/ads_platform_config.h"

// Gaps and time-outs are in seconds. `showAtLevel` counts only when the player has a stat named "Level".
namespace korvel::ads {

struct InterstitialConfig {
  int showTimeGap = 60;
  int showTimeRewardedAdsGap = 60;  // After a rewarded advert.
  int showAtLevel = 3;

  FIELDS(InterstitialConfig, (), showTimeGap, showTimeRewardedAdsGap, showAtLevel)
};

struct BannerConfig {
  float reloadInterval = 3;
  float refreshInterval = 30;
  bool useCollapsible = false;
  int showAtLevel = 5;

  FIELDS(BannerConfig, (), reloadInterval, refreshInterval, useCollapsible, showAtLevel)
};

struct RewardAdConfig {
  int showAtLevel = 3;

  FIELDS(RewardAdConfig, (), showAtLevel)
};

struct AppOpenAdsConfig {
  int showTimeGap = 60;
  bool skipDayZero = false;
  bool showAtLaunch = false;
  float showAtLaunchTimeout = 5;  // 0 is no limit.
  bool showAtFirstLaunch = false;
  int showAtLevel = 3;

  FIELDS(AppOpenAdsConfig, (), showTimeGap, skipDayZero, showAtLaunch, showAtLaunchTimeout, showAtFirstLaunch,
         showAtLevel)
};

struct NativeAdsConfig {
  bool noDelayRefresh = false;
  int delayRefreshSeconds = 30;
  int showAtLevel = 5;

  FIELDS(NativeAdsConfig, (), noDelayRefresh, delayRefreshSeconds, showAtLevel)
};

struct PlatformConfig {
  std::string sdkKey;

  FIELDS(PlatformConfig, (), sdkKey)
};

struct AdsNetworkConfig {
  // Reads the Android entry whatever the platform, so a change to ios or web does not show here.
  // Inside this struct the method's name hides the type's, hence the ads:: before the type.
  const ads::PlatformConfig& PlatformConfig() const { return android; }

  // An entry that sets no id is found as APPLOVIN.
  AdsNetworkID id = AdsNetworkID::APPLOVIN;
  bool enabled = false;
  bool enableSDKKey = true;
  ads::PlatformConfig ios;
  ads::PlatformConfig android;
  ads::PlatformConfig web;
  std::vector<AdsPlacementNames> adsPlacementNames;
  std::vector<AdsPlacementNames> adsPlacement2ndNames;

  FIELDS(AdsNetworkConfig, (), id, enabled, enableSDKKey, ios, android, web, adsPlacementNames, adsPlacement2ndNames)
};

struct AdTypeConfig {
  std::string placement;
  int value = 0;
};

struct AdsActiveConfig {
  // Holds a value of any copyable type, or none at first. A reader must name the exact type in
  // std::any_cast.
  std::any adsNetwork;
};

struct AdsConfig {
  // Null if no entry has the id, as with the empty default list. Of two entries with the same id
  // the first wins, and one that is not enabled is returned too, so callers check that themselves.
  // The pointer lasts only until networks changes or the config goes.
  const AdsNetworkConfig* FindAdsNetwork(AdsNetworkID id) const {
    const auto found = std::ranges::find(networks, id, &AdsNetworkConfig::id);
    return found == networks.end() ? nullptr : &*found;
  }
  // The same on every platform.
  const AdsPlatformConfig& AdsPlatform() const { return android; }

  bool maxSDKDebug = false;
  bool optimized_ads_loading = false;
  bool simulateAdsTest = false;  // Use the network's test units.
  bool simulateShowFailed = false;
  bool simulateNoInterstitial = false;
  bool simulateNoRewardAds = false;
  bool simulateNoRewardInterAds = false;
  bool showTestSuite = false;
  InterstitialConfig interstitial;
  BannerConfig banner;
  RewardAdConfig rewardedAds;
  AppOpenAdsConfig appOpenAds;
  NativeAdsConfig nativeAds;
  std::vector<AdsNetworkConfig> networks;
  AdsPlatformConfig ios;
  AdsPlatformConfig android;
  AdsPlatformConfig web;
  AdsPlatformConfig huawei;

  FIELDS(AdsConfig, (), maxSDKDebug, optimized_ads_loading, simulateAdsTest, simulateShowFailed, simulateNoInterstitial,
         simulateNoRewardAds, simulateNoRewardInterAds, showTestSuite, interstitial, banner, rewardedAds, appOpenAds,
         nativeAds, networks, ios, android, web, huawei)
};

}  // namespace korvel::ads
