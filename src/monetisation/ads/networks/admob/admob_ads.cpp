/*
 * Starts the AdMob bridge and builds a displayer for each of the three formats served here. The
 * start completes when the Java side answers through NativeAdmob's OnInitialized event. Once
 * remote config has been fetched, the refresh delay for native adverts is sent across again, one
 * time only.
 */
#include "monetisation/ads/networks/admob/admob_ads.h"

#include "facades/firebase_manager.h"
#include "facades/remote_config/remote_config.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/admob/admob_app_open_ad.h"
#include "monetisation/ads/networks/admob/admob_native_ad.h"
#include "monetisation/ads/networks/admob/admob_reward_inter.h"
#include "monetisation/ads/networks/admob/native_admob.h"

namespace korvel::ads {

void AdmobAds::Init() {
  // Subscribed before Initialize, because the Java call made there is what leads to this event.
  NativeAdmob::Ins()->OnInitialized.Add(this, [this] { CompleteInit(); });
  NativeAdmob::Ins()->Initialize(Ads::Config().nativeAds);
  FirebaseManager::OnRemoteConfigFetchedCompleted->Add(this, &AdmobAds::OnRemoteConfigFetched);
}

void AdmobAds::OnRemoteConfigFetched() {
  FirebaseManager::OnRemoteConfigFetchedCompleted->Remove(this, &AdmobAds::OnRemoteConfigFetched);
  NativeAdmob& bridge = *NativeAdmob::Ins();
  // The delay from the configuration is the fallback. Only the Java side learns the new value;
  // bridge.config keeps the old one.
  bridge.SetDelayRefresh(RemoteConfig::GetInt("native_delay_refresh", bridge.config.delayRefreshSeconds));
}

std::unique_ptr<AdsDisplayer> AdmobAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& display) {
  switch (type) {
    case AdsType::APP_OPEN:
      return std::make_unique<AdmobAppOpenAd>(*this, display);
    case AdsType::RWD_INTER:
      return std::make_unique<AdmobRewardInter>(*this, display);
    case AdsType::NATIVE:
      return std::make_unique<AdmobNativeAd>(*this, display);
    default:
      ThrowNoCreator("USE_GOOGLE_MOBILE_ADS", type);
  }
}

}  // namespace korvel::ads
