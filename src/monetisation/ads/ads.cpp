/*
 * Builds the advert networks, controllers and displayers from the config, then routes requests to
 * the controller of their format. Init creates the networks first, because a displayer is
 * registered on its network before it is handed to its controller. A request made through ShowAds
 * passes the enabled and displayable checks, leaves its callback in a map by format and starts the
 * controller; UpdateShowAdsComplete later runs that callback. Pausing, resuming and Java calls go
 * through the main thread dispatcher.
 */
#include "monetisation/ads/ads.h"

#include "content/ads/remote_config_key.h"
#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "core/main_thread_dispatcher.h"
#include "engine/audio/audio.h"
#include "engine/data/preferences.h"
#include "facades/remote_config/remote_config.h"
#include "monetisation/ads/ads_factory.h"
#include "monetisation/ads/controllers/app_open_ads_controller.h"
#include "monetisation/ads/controllers/interstitial_controller.h"
#include "monetisation/ads/controllers/native_ads_controller.h"
#include "monetisation/ads/controllers/reward_ads_controller.h"
#include "playerdata/profile/user_data.h"

namespace korvel::ads {
namespace {

constexpr const char* kForceSkipKey = "app_open_ads_force_skip";
constexpr const char* kActivityClass = "Activity";

const std::map<AdsType, const char*> kDisabledAdsKeys{
    {AdsType::BANNER, "disable_banner"},         {AdsType::INTERSTITIAL, "disable_interstitial"},
    {AdsType::REWARDED, "disable_rewarded_ads"}, {AdsType::APP_OPEN, "disable_app_open_ads"},
    {AdsType::NATIVE, "disable_native_ads"},     {AdsType::RWD_INTER, "disable_rewarded_interstitial"}};

// The switch over all formats; it works together with the displayable flag on each controller.
const WorldLocal<bool> adsDisplayable{true};
const WorldLocal<bool> levelGateEvaluated;
// Holds a value only between a pause and its resume: the time scale to put back.
const WorldLocal<std::optional<float>> timeScaleBeforePause;
// One slot for each format. A callback stays in its slot after it has run, until another request
// replaces it.
const WorldLocal<std::map<AdsType, Ads::Callback>> showAdsCallbacks;
const WorldLocal<ObserverProvider<Ads>> observerProvider;

bool AdsEnabled() { return GlobalConfig::Ins()->adsEnabled; }

// Observers are handed the Ads object, so without an instance the notification is dropped.
void NotifyScope(const std::string& scope) {
  if (const Ref<Ads> ads = Ads::Ins()) observerProvider->Notify(*ads, {scope});
}

// The cast is unchecked: Controller must be the type that AdsFactory creates for this format. A
// null controller stays null.
template <class Controller>
Controller* ControllerOf(AdsType format) {
  return static_cast<Controller*>(Ads::GetAdsController(format));
}

// The configured level is the fallback for the remote one. With a gate of 5, level 4 disables the
// format and level 5 enables it.
void ApplyLevelGate(AdsType format, int level, const char* key, int showAtLevel) {
  if (AdsController* controller = Ads::GetAdsController(format)) {
    controller->enabled = level >= RemoteConfig::GetInt(key, showAtLevel);
  }
}

}  // namespace

// Defined here because the header only declares AdsNetwork and AdsController, and destroying the
// unique_ptr members needs the complete types.
Ads::Ads() = default;
Ads::~Ads() = default;

void Ads::Init() {
  // With adverts off in the config no controllers are built, so GetAdsController returns null and
  // requests to show are refused.
  if (!AdsEnabled()) {
    *adsDisplayable = false;
    return;
  }
  *DebugMode = GlobalConfig::DebugLog();
  Ads& ads = *Ins();
  ads.CreateNetworks();
  ads.CreateControllers();
  for (const AdsFormatConfig& format : Config().AdsPlatform().formats) {
    // A format without a controller, such as one disabled by Remote Config, gets no displayers.
    if (AdsController* controller = GetAdsController(format.type)) ads.RegisterDisplayers(format, *controller);
  }
}

void Ads::CreateNetworks() {
  for (const AdsNetworkConfig& network : Config().networks) {
    // If an id is listed twice, the first enabled entry that could be created wins.
    if (!network.enabled || adsNetworks.contains(network.id)) continue;
    // A network that has no creator is skipped with a warning, so the others still start.
    try {
      adsNetworks.try_emplace(network.id, AdsFactory::CreateAdsNetwork(network));
    } catch (const AdsFactory::MissingCreatorError& error) {
      LogWarning("{}", error.what());
    }
  }
  for (const auto& [id, network] : adsNetworks) network->Init();
}

void Ads::CreateControllers() {
  for (const AdsFormatConfig& format : Config().AdsPlatform().formats) {
    // The flag is read only while controllers are being created, so a later change of it doesn't
    // remove one that exists.
    if (ForceDisabledByRemoteConfig(format.type)) {
      LogWarning("{} is disabled by Remote Config", EnumName(format.type));
      continue;
    }
    try {
      adsControllers.try_emplace(format.type, AdsFactory::CreateAdsController(format.type));
    } catch (const AdsFactory::MissingCreatorError& error) {
      LogWarning("{}", error.what());
    }
  }
  // The controllers are initialised before Init hands them their displayers.
  for (const auto& [type, controller] : adsControllers) controller->Init();
}

void Ads::RegisterDisplayers(const AdsFormatConfig& format, AdsController& controller) {
  for (const DisplayConfig& display : format.displays) {
    AdsNetwork* network = GetAdsNetwork(display.networkId);
    // The network may be disabled in the config or may have failed to be created; its displays are
    // then skipped.
    if (!network) continue;
    try {
      AdsDisplayer& displayer = network->RegisterDisplayer(format.type, display);
      controller.AddDisplayer(displayer);
      // While the network reports that displayer initialisation is pending, the displayer is
      // registered but not initialised here.
      if (!network->PendingDisplayerInit()) displayer.Init();
    } catch (const std::exception& error) {
      LogError("{}", error.what());
    }
  }
  // Runs even if some displays, or all of them, were skipped or failed.
  controller.OnAllSet();
}

// A format that has no key in the table counts as not disabled.
bool Ads::ForceDisabledByRemoteConfig(AdsType format) {
  const auto key = kDisabledAdsKeys.find(format);
  return key != kDisabledAdsKeys.end() && RemoteConfig::GetBool(key->second, false);
}

void Ads::HandleRemoteConfig() {
  // Without the stat no level gate is applied, and the controllers keep their enabled flags as
  // they are.
  if (UserData::HaveStat(kLevel)) UserData::Ins().Subscribe(kLevel, [](BaseUserData&) { HandleLevelChanged(); }, true);
}

void Ads::HandleLevelChanged() {
  using namespace RemoteConfigKey;
  const int level = UserData::Stat(kLevel).AsInt();
  const AdsConfig& config = Config();
  ApplyLevelGate(AdsType::APP_OPEN, level, kAppopen_ads_show_level, config.appOpenAds.showAtLevel);
  ApplyLevelGate(AdsType::INTERSTITIAL, level, kInter_ads_show_level, config.interstitial.showAtLevel);
  ApplyLevelGate(AdsType::REWARDED, level, kRewarded_ads_show_level, config.rewardedAds.showAtLevel);
  // Must come before ShowBanner, so that the banner's controller already has the flag for the new
  // level.
  ApplyLevelGate(AdsType::BANNER, level, kBanner_ads_show_level, config.banner.showAtLevel);
  // The first evaluation comes while the game is still loading.
  if (std::exchange(*levelGateEvaluated, true)) ShowBanner();
  ApplyLevelGate(AdsType::NATIVE, level, kNative_ads_show_level, config.nativeAds.showAtLevel);
}

void Ads::SetDisplayable(bool displayable) {
  if (!AdsEnabled()) return;
  *adsDisplayable = displayable;
  NotifyScope("");
}

// The flag lives on the controller, so a call made before the controller exists has no effect and
// isn't remembered.
void Ads::SetDisplayable(AdsType format, bool displayable) {
  AdsController* controller = GetAdsController(format);
  if (!AdsEnabled() || !controller) return;
  controller->displayable = displayable;
  Notify(format);
}

bool Ads::IsDisplayable() { return *adsDisplayable; }

// Needs both the format's own switch and the overall one. The level gate is separate: IsAdsEnabled
// answers for that.
bool Ads::IsDisplayable(AdsType format) {
  const AdsController* controller = GetAdsController(format);
  return controller && controller->displayable && *adsDisplayable;
}

bool Ads::IsAdsEnabled(AdsType format) {
  const AdsController* controller = GetAdsController(format);
  return controller && controller->enabled;
}

// The overall switch counts here, but the format's own displayable flag doesn't.
bool Ads::IsAvailable(AdsType format) {
  const AdsController* controller = GetAdsController(format);
  return controller && controller->AdsAvailable() && *adsDisplayable;
}

bool Ads::IsShowing(AdsType format) {
  const AdsController* controller = GetAdsController(format);
  return controller && controller->IsShowing();
}

AdsController* Ads::GetAdsControllerIfDisplayable(AdsType format) {
  return AdsEnabled() && IsDisplayable(format) ? GetAdsController(format) : nullptr;
}

void Ads::ShowAds(AdsType format, Callback callback) {
  AdsController* controller = GetAdsControllerIfDisplayable(format);
  if (!controller) return;
  // The advert that is running belongs to whoever asked for it.
  if (!controller->IsShowing()) (*showAdsCallbacks)[format] = std::move(callback);
  // The controller is asked even while it is showing; only the stored callback is left alone then.
  controller->ShowAds();
}

// Skips the displayable check on purpose of order: CheckAds switches the banner off first and
// hides it afterwards.
void Ads::HideAds(AdsType format) {
  if (AdsController* controller = GetAdsController(format)) controller->HideAds();
}

void Ads::ShowBanner() { ShowAds(AdsType::BANNER, {}); }

void Ads::HideBanner() { HideAds(AdsType::BANNER); }

float Ads::BannerSize() {
  const AdsController* controller = GetAdsController(AdsType::BANNER);
  return controller ? controller->DisplaySize().y : 0;
}

void Ads::ShowInterstitial(Callback onDone) { ShowInterstitial(kNoContext, std::move(onDone)); }

void Ads::ShowInterstitial(std::string context, Callback onDone) {
  *CurrentContext = std::move(context);
  if (!GetAdsControllerIfDisplayable(AdsType::INTERSTITIAL)) return onDone(false);
  (*showAdsCallbacks)[AdsType::INTERSTITIAL] = std::move(onDone);
  // The check above has already found a controller, so the pointer isn't null.
  auto& controller = *ControllerOf<InterstitialController>(AdsType::INTERSTITIAL);
  // The flag reaches the controller for this one call; both copies are cleared right after it.
  controller.forceShow = *ForceShowInterstitial;
  controller.ShowAds();
  controller.forceShow = *ForceShowInterstitial = false;
}

void Ads::ShowRewardAds(Callback onCompleted, std::string adsPlacementName) {
  ShowRewardAds(kNoContext, std::move(onCompleted), std::move(adsPlacementName));
}

void Ads::ShowRewardAds(std::string context, Callback onCompleted, std::string adsPlacementName) {
  *CurrentContext = std::move(context);
  // The name must be in place before ShowAds starts the controller. An empty name is passed on
  // too, so the previous request's name doesn't linger.
  if (auto* controller = ControllerOf<RewardAdsController>(AdsType::REWARDED)) {
    controller->customPlacementName = std::move(adsPlacementName);
  }
  ShowAds(AdsType::REWARDED, std::move(onCompleted));
}

void Ads::ShowRewardInter(Callback onCompleted) { ShowRewardInter(kNoContext, std::move(onCompleted)); }

void Ads::ShowRewardInter(std::string context, Callback onCompleted) {
  *CurrentContext = std::move(context);
  ShowAds(AdsType::RWD_INTER, std::move(onCompleted));
}

void Ads::ShowNative(const NativeAdsData& data) {
  // Native adverts are shown with their own data, so they bypass the shared ShowAds and store no
  // callback.
  if (GetAdsControllerIfDisplayable(AdsType::NATIVE)) ControllerOf<NativeAdsController>(AdsType::NATIVE)->ShowAds(data);
}

void Ads::HideNative(const NativeAdsData& data) {
  if (auto* controller = ControllerOf<NativeAdsController>(AdsType::NATIVE)) controller->HideAds(data);
}

bool Ads::IsNativeAdsReady(NativeAdsType size, const NativeAdsPlacementName& placementName) {
  const auto* controller = ControllerOf<NativeAdsController>(AdsType::NATIVE);
  return controller && controller->IsAdReady(placementName, size);
}

void Ads::Subscribe(const Observer& observer, bool notifyInstant) {
  // Subscribing comes first, so that the instant notification reaches the new observer as well.
  observerProvider->Subcribe("", observer);
  if (notifyInstant) NotifyScope("");
}

void Ads::Subscribe(AdsType format, const Observer& observer, bool notifyInstant) {
  observerProvider->Subcribe(EnumName(format), observer);
  if (notifyInstant) Notify(format);
}

// Clears only the general scope; an observer added for a format must be removed with that format.
void Ads::Unsubscribe(const Observer& observer) { observerProvider->Unsubscribe("", observer); }

void Ads::Unsubscribe(AdsType format, const Observer& observer) {
  observerProvider->Unsubscribe(EnumName(format), observer);
}

void Ads::Notify(AdsType format) { NotifyScope(EnumName(format)); }

// The result is null without an instance or a controller for the format. The Ads object keeps
// ownership, so callers must not delete it.
AdsController* Ads::GetAdsController(AdsType format) {
  const Ref<Ads> ads = Ins();
  return ads && ads->adsControllers.contains(format) ? ads->adsControllers.at(format).get() : nullptr;
}

AdsNetwork* Ads::GetAdsNetwork(AdsNetworkID id) {
  const Ref<Ads> ads = Ins();
  return ads && ads->adsNetworks.contains(id) ? ads->adsNetworks.at(id).get() : nullptr;
}

const AdsNetworkConfig* Ads::GetAdsNetworkConfig(AdsNetworkID id) { return Config().FindAdsNetwork(id); }

const AdsConfig& Ads::Config() { return ThirdPartyConfig::Ins()->adsConfig; }

// Only a stored 1 counts as set.
bool Ads::AppOpenAdsForceSkip() { return Preferences::GetInt(kForceSkipKey) == 1; }

void Ads::SetAppOpenAdsForceSkip(bool skip) { Preferences::SetInt(kForceSkipKey, skip ? 1 : 0); }

void Ads::SetAppOpenAdsShowAtLoaded(bool show) {
  if (auto* controller = ControllerOf<AppOpenAdsController>(AdsType::APP_OPEN)) controller->showAtLoaded = show;
}

void Ads::UpdateShowAdsComplete(AdsType format, bool completed) { (*showAdsCallbacks)[format](completed); }

void Ads::PauseGame() {
  MainThreadDispatcher::Enqueue([] {
    // Only the first pause saves the scale. If a second one did, it would save the 0 set below,
    // and the game would stay frozen after resuming.
    if (!*timeScaleBeforePause) *timeScaleBeforePause = GetClock().timeScale;
    GetClock().timeScale = 0;
    Audio::SetPaused(true);
  });
}

void Ads::ResumeGame() {
  MainThreadDispatcher::Enqueue([] {
    // Taking the value also empties it, so a resume without a pause does nothing. Pauses aren't
    // counted: after two of them, the first resume restarts the game.
    const std::optional<float> timeScale = std::exchange(*timeScaleBeforePause, std::nullopt);
    if (!timeScale) return;
    GetClock().timeScale = *timeScale;
    Audio::SetPaused(false);
  });
}

// The routine runs on the Ads instance, so there must be one.
Routine Ads::CallDelay(float delay, Handler<> action) { return Ins()->RunAfter(delay, std::move(action)); }

Routine Ads::RunAfter(float delay, Handler<> action) {
  co_await RealSeconds(delay);
  action();
}

void Ads::CallJavaFunc(std::string method, platform::JavaArguments arguments) {
  // The closure may run after this call has returned, so it takes the method name and arguments
  // with it.
  MainThreadDispatcher::Enqueue([method = std::move(method), arguments = std::move(arguments)] {
    platform::JavaBridge::Ins().CallStatic(kActivityClass, method, arguments);
  });
}

void Ads::OnPause(bool paused) {
  (*onApplicationPause)(paused);
  if (paused) return;
  // Coming back to the app asks the controller directly, without the displayable check or the
  // callback of the shared ShowAds.
  if (AdsController* appOpen = GetAdsController(AdsType::APP_OPEN)) appOpen->ShowAds();
}

}  // namespace korvel::ads
