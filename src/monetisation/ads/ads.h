#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/ads/ads_config.h"
#include "core/observer_provider.h"
#include "core/singleton_component.h"
#include "monetisation/ads/native_ads_data.h"
#include "platform/device/java_bridge.h"

namespace korvel {
namespace ads {

class AdsController;
class AdsNetwork;

// The one door to adverts. It builds the networks and a controller for each format, and routes requests by format.
// Before Init, and for a format without a controller, queries answer false and requests do nothing.
class Ads : public SingletonComponent<Ads>, public IObservable {
 public:
  using Text = const std::string&;
  using Callback = Handler<bool>;
  using Observer = Handler<Ads&>;
  using AdsEvent = Event<Text, Text>;                  // network, placement
  using AdsEventError = Event<Text, Text, int, Text>;  // and the error's code and message
  using BannerHeightChangedEvent = Event<float>;

  static constexpr const char* kLevel = "Level";
  static constexpr const char* kNoContext = "none";
  static constexpr float ReloadInterval = 3;

  Ads();
  ~Ads() override;

  // Once a run, after remote configuration has started.
  static void Init();
  // After the login: from now on the stat "Level", if there is one, enables the formats.
  static void HandleRemoteConfig();

  // Neither of these hides what is on screen.
  static void SetDisplayable(bool displayable);
  static void SetDisplayable(AdsType format, bool displayable);
  static bool IsDisplayable();
  static bool IsDisplayable(AdsType format);
  // Whether the player's level allows the format.
  static bool IsAdsEnabled(AdsType format);
  // Whether an advert is loaded, even if its format is switched off.
  static bool IsAvailable(AdsType format);
  static bool IsShowing(AdsType format);

  static void ShowBanner();
  static void HideBanner();
  // Its height on the screen.
  static float BannerSize();

  // Always answers: true once the advert has been closed, false at once if it is refused.
  static void ShowInterstitial(Callback onDone = {});
  static void ShowInterstitial(std::string context, Callback onDone);

  // These answer whether the reward was earned. A request that is refused is never answered.
  static void ShowRewardAds(Callback onCompleted, std::string adsPlacementName = "");
  static void ShowRewardAds(std::string context, Callback onCompleted, std::string adsPlacementName = "");
  static void ShowRewardInter(Callback onCompleted);
  static void ShowRewardInter(std::string context, Callback onCompleted);

  static void ShowNative(const NativeAdsData& data);
  static void HideNative(const NativeAdsData& data);
  static bool IsNativeAdsReady(NativeAdsType size, const NativeAdsPlacementName& placementName);

  // `notifyInstant` notifies the whole scope, not only the newcomer.
  static void Subscribe(const Observer& observer, bool notifyInstant);
  static void Subscribe(AdsType format, const Observer& observer, bool notifyInstant);
  static void Unsubscribe(const Observer& observer);
  static void Unsubscribe(AdsType format, const Observer& observer);
  static void Notify(AdsType format);

  static AdsController* GetAdsController(AdsType format);
  static AdsNetwork* GetAdsNetwork(AdsNetworkID id);
  static const AdsNetworkConfig* GetAdsNetworkConfig(AdsNetworkID id);
  static const AdsConfig& Config();
  static const ads::AppOpenAdsConfig& AppOpenAdsConfig() { return Config().appOpenAds; }
  static const ads::BannerConfig& BannerConfig() { return Config().banner; }
  static const ads::InterstitialConfig& InterstitialConfig() { return Config().interstitial; }

  // A stored switch against the app-open advert at launch.
  static bool AppOpenAdsForceSkip();
  static void SetAppOpenAdsForceSkip(bool skip);
  static void SetAppOpenAdsShowAtLoaded(bool show);

  // For the adapters.
  static void UpdateShowAdsComplete(AdsType format, bool completed);
  static void PauseGame();
  static void ResumeGame();
  // In real seconds.
  static Routine CallDelay(float delay, Handler<> action);
  // A method of the app's activity.
  static void CallJavaFunc(std::string method, platform::JavaArguments arguments);

  static void NotifyRewardedAdLoaded(Text network, Text placement) { (*OnRewardedAdLoaded)(network, placement); }
  static void NotifyRewardedAdShowed(Text network, Text placement) { (*OnRewardedAdShowed)(network, placement); }
  static void NotifyRewardedAdShowFailed(Text network, Text placement) {
    (*OnRewardedAdShowFailed)(network, placement);
  }
  static void NotifyRewardedAdClicked(Text network, Text placement) { (*OnRewardedAdClicked)(network, placement); }
  static void NotifyRewardedAdCompleted(Text network, Text placement) { (*OnRewardedAdCompleted)(network, placement); }
  static void NotifyRewardedAdCanceled(Text network, Text placement) { (*OnRewardedAdCanceled)(network, placement); }
  static void NotifyRewardedAdLoadFailed(Text network, Text placement, int code, Text message) {
    (*OnRewardedAdLoadFailed)(network, placement, code, message);
  }
  static void NotifyInterAdLoaded(Text network, Text placement) { (*OnInterAdLoaded)(network, placement); }
  static void NotifyInterAdShowed(Text network, Text placement) { (*OnInterAdShowed)(network, placement); }
  static void NotifyInterAdClicked(Text network, Text placement) { (*OnInterAdClicked)(network, placement); }
  static void NotifyInterAdLoadFailed(Text network, Text placement, int code, Text message) {
    (*OnInterAdLoadFailed)(network, placement, code, message);
  }
  static void NotifyAppOpenAdWillShow() { (*OnAppOpenAdWillShow)(); }
  static void NotifyAppOpenAdHide() { (*OnAppOpenAdHide)(); }
  static void NotifyBannerFullContentOpened(float height) { (*OnBannerFullContentOpened)(height); }
  static void NotifyBannerFullContentClosed(float height) { (*OnBannerFullContentClosed)(height); }

  void OnPause(bool paused) override;

  // The next interstitial request ignores the time gap.
  static inline const WorldLocal<bool> ForceShowInterstitial;
  static inline const WorldLocal<bool> DebugMode;
  // Goes with the analytics events of the current request.
  static inline const WorldLocal<std::string> CurrentContext{std::string(kNoContext)};
  // The player's consent to personalised adverts, if the consent form gave an answer. Set by whoever asks for it.
  static inline const WorldLocal<std::function<std::optional<bool>()>> levelPlayConsent;

  static inline const WorldLocal<Event<bool>> onBannerVisibilityChanged;
  static inline const WorldLocal<Event<bool>> onApplicationPause;
  static inline const WorldLocal<AdsEvent> OnRewardedAdLoaded, OnRewardedAdShowed, OnRewardedAdShowFailed,
      OnRewardedAdClicked, OnRewardedAdCompleted, OnRewardedAdCanceled;
  static inline const WorldLocal<AdsEvent> OnInterAdLoaded, OnInterAdShowed, OnInterAdClicked;
  static inline const WorldLocal<AdsEventError> OnRewardedAdLoadFailed, OnInterAdLoadFailed;
  static inline const WorldLocal<Event<>> OnAppOpenAdWillShow, OnAppOpenAdHide;
  static inline const WorldLocal<BannerHeightChangedEvent> OnBannerFullContentOpened, OnBannerFullContentClosed;

 private:
  static bool ForceDisabledByRemoteConfig(AdsType format);
  static AdsController* GetAdsControllerIfDisplayable(AdsType format);
  static void ShowAds(AdsType format, Callback callback);
  static void HideAds(AdsType format);
  static void HandleLevelChanged();

  void CreateNetworks();
  void CreateControllers();
  void RegisterDisplayers(const AdsFormatConfig& format, AdsController& controller);
  Routine RunAfter(float delay, Handler<> action);

  OrderedMap<AdsNetworkID, std::unique_ptr<AdsNetwork>> adsNetworks;
  OrderedMap<AdsType, std::unique_ptr<AdsController>> adsControllers;

  FIELDS(Ads, (SingletonComponent))
};

}  // namespace ads

using ads::Ads;
using ads::AdsType;

}  // namespace korvel
