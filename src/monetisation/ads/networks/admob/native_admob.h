/*
 * Declares both directions of the AdMob bridge. Calls to Java go through the static Call, and
 * answers come back as named text messages to the handlers, which raise events on the main thread.
 * Register has to enter the handlers before messages can reach them by name.
 */
#pragma once

#include <string>

#include "content/ads/ads_config.h"
#include "core/device/android_util.h"
#include "core/singleton_component.h"
#include "monetisation/ads/bridge_events.h"

namespace korvel::ads {

// The game's end of the bridge to the Java class that drives AdMob.
class NativeAdmob : public SingletonComponent<NativeAdmob> {
 public:
  using Text = const std::string&;

  // The events are static, so a displayer can subscribe without holding an instance of the bridge.
  struct RewardedInterstitialEvent {
    static inline const WorldLocal<Event<>> OnAdsLoaded, OnAdsFailedToLoad, OnAdsFailedToPresentFullScreenContent,
        OnAdsDidPresentFullScreenContent, OnAdsDidDismissFullScreenContent, OnAdsImpression;
    // Carries the reward's type and its amount.
    static inline const WorldLocal<Event<Text, int>> OnAdsRewarded;
    static inline const WorldLocal<AdsPaidListener> OnAdsPaidEvent;
  };

  // Enters the class and, as its operations, the messages that the Java class sends by name.
  static void Register();

  // Result has to match what the Java method returns: IsNativeAdsReady is called with bool, and
  // calls that expect no answer use the void default.
  template <class Result = void>
  static Result Call(Text method, const platform::JavaArguments& arguments = {}) {
    return AndroidUtil::CallJavaStaticMethod<Result>("com.dedavez.admob.AdmobAdsHelper", method, arguments);
  }

  void Initialize(const NativeAdsConfig& nativeConfig);
  // Tells only the Java side; config keeps its earlier delay.
  void SetDelayRefresh(int seconds) { Call("SetDelayRefresh", {seconds}); }
  void OnFirstFrame() override;

  void OnInit(Text);
  void AppOpenAd_onAdLoaded(Text adUnitId);
  void AppOpenAd_onAdLoadFailed(Text adUnitId);
  void AppOpenAd_onAdShowed(Text adUnitId);
  void AppOpenAd_onAdClosed(Text);
  void AppOpenAd_onPaidEvent(Text paid);
  void OnNativeAdLoaded(Text type);
  void OnNativeLoadedAdFailed(Text typeAndPlacement);
  void OnNativeAdPaid(Text paid);
  void RewardedInterstitial_onPaidEvent(Text paid);
  void RewardedInterstitial_OnRewarded(Text typeAndAmount);
  void RewardedInterstitial_onAdLoaded(Text);
  void RewardedInterstitial_OnAdFailedToLoad(Text);
  void RewardedInterstitial_onAdShowed(Text);
  void RewardedInterstitial_onAdFailedToShow(Text);
  void RewardedInterstitial_onAdImpression(Text);
  void RewardedInterstitial_OnDismissed(Text);

  // Holds default values until Initialize copies the settings in.
  NativeAdsConfig config;
  // Raised on the main thread after the Java class has sent OnInit.
  Event<> OnInitialized;

  FIELDS(NativeAdmob, (SingletonComponent))
};

}  // namespace korvel::ads
