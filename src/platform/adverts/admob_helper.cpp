#include "platform/adverts/admob_helper.h"

#include "engine/async/waits.h"
#include "engine/draw/image.h"
#include "engine/window/display.h"
#include "engine/world_local.h"
#include "platform/adverts/house_adverts.h"
#include "platform/overlay.h"

namespace platform {
namespace {

constexpr int kShortestRetrySeconds = 3;

void Send(std::string method, std::string text = "") {
  JavaBridge::Ins().SendMessage(AdmobHelper::kReceiverName, std::move(method), std::move(text));
}

// Unit, source, micros, currency and precision.
std::string PaidText(const std::string& unitId) {
  return fmt::format("{}_{}_0_USD_0", unitId, HouseAdverts::kSourceName);
}

int IntAt(const JavaArguments& arguments, std::size_t index) { return std::get<int>(arguments.at(index)); }

const std::string& TextAt(const JavaArguments& arguments, std::size_t index) {
  return std::get<std::string>(arguments.at(index));
}

engine::Color ColorAt(const JavaArguments& arguments, std::size_t index) {
  return engine::Color::Parse(TextAt(arguments, index)).value_or(engine::kWhite);
}

}  // namespace

AdmobHelper::AdmobHelper() = default;
AdmobHelper::~AdmobHelper() = default;

void AdmobHelper::DefineMethods(JavaBridge& bridge) {
  using Body = std::function<void(AdmobHelper&, const JavaArguments&)>;
  const auto define = [&bridge](std::string method, Body body) {
    bridge.Define(kClassName, std::move(method), [body = std::move(body)](const JavaArguments& arguments) {
      body(engine::Local<AdmobHelper>(), arguments);
      return JavaValue();
    });
  };
  define("Init", &AdmobHelper::Init);
  define("SetDelayRefresh", &AdmobHelper::SetDelayRefresh);
  define("InitAppOpenAd", &AdmobHelper::InitAppOpenAd);
  define("InitNativeAds", &AdmobHelper::InitNativeAds);
  define("ShowNativeAds", &AdmobHelper::ShowNativeAds);
  define("HideNativeAds", &AdmobHelper::HideNativeAds);
  define("ShowAppOpenAds", [](AdmobHelper& self, const JavaArguments&) { self.ShowAppOpenAds(); });
  define("ShowRewardedInterstitial", [](AdmobHelper& self, const JavaArguments&) { self.ShowRewardedInterstitial(); });
  define("LoadRewardedInterstitial", [](AdmobHelper& self, const JavaArguments& arguments) {
    self.LoadRewardedInterstitial(TextAt(arguments, 0));
  });
  bridge.Define(kClassName, "IsNativeAdsReady", [](const JavaArguments& arguments) {
    return engine::Local<AdmobHelper>().natives.at(IntAt(arguments, 1)).loaded;
  });
}

void AdmobHelper::Init(const JavaArguments& arguments) {
  const bool delayed = std::get<bool>(arguments.at(0));
  SetDelayRefresh({delayed ? IntAt(arguments, 1) : 0});
  if (HouseAdverts::Ins().script.starts) Send("OnInit");
}

void AdmobHelper::SetDelayRefresh(const JavaArguments& arguments) {
  retrySeconds = std::max(IntAt(arguments, 0), kShortestRetrySeconds);
}

void AdmobHelper::InitAppOpenAd(const JavaArguments& arguments) {
  appOpen.unitId = TextAt(arguments, 0);
  LoadAppOpenAd();
}

engine::Task<> AdmobHelper::LoadAppOpenAd() {
  while (!co_await HouseAdverts::Ins().Load(appOpen.unitId)) {
    Send("AppOpenAd_onAdLoadFailed", appOpen.unitId);
    co_await engine::RealSeconds(retrySeconds);
  }
  appOpen.loaded = true;
  Send("AppOpenAd_onAdLoaded", appOpen.unitId);
}

engine::Task<> AdmobHelper::ShowAppOpenAds() {
  if (!appOpen.loaded || !HouseAdverts::Ins().CanPlay()) co_return;
  appOpen.loaded = false;
  Send("AppOpenAd_onAdShowed", appOpen.unitId);
  Send("AppOpenAd_onPaidEvent", PaidText(appOpen.unitId));
  co_await HouseAdverts::Ins().Play(FullScreenFormat::AppOpen);
  Send("AppOpenAd_onAdClosed");
  LoadAppOpenAd();
}

engine::Task<> AdmobHelper::LoadRewardedInterstitial(std::string unitId) {
  rewardedInterstitial.unitId = unitId;
  rewardedInterstitial.loaded = co_await HouseAdverts::Ins().Load(unitId);
  Send(rewardedInterstitial.loaded ? "RewardedInterstitial_onAdLoaded" : "RewardedInterstitial_OnAdFailedToLoad");
}

engine::Task<> AdmobHelper::ShowRewardedInterstitial() {
  if (!std::exchange(rewardedInterstitial.loaded, false) || !HouseAdverts::Ins().CanPlay()) {
    Send("RewardedInterstitial_onAdFailedToShow");
    co_return;
  }
  Send("RewardedInterstitial_onAdShowed");
  Send("RewardedInterstitial_onAdImpression");
  Send("RewardedInterstitial_onPaidEvent", PaidText(rewardedInterstitial.unitId));
  if (co_await HouseAdverts::Ins().Play(FullScreenFormat::Rewarded))
    Send("RewardedInterstitial_OnRewarded", "reward_1");
  Send("RewardedInterstitial_OnDismissed");
}

void AdmobHelper::InitNativeAds(const JavaArguments& arguments) {
  for (int type = 0; type < std::ssize(natives); ++type) {
    const auto& units = std::get<std::vector<std::string>>(arguments.at(type));
    if (units.empty()) continue;
    natives.at(type).unitId = units.front();
    LoadNativeAd(type);
  }
}

engine::Task<> AdmobHelper::LoadNativeAd(int type) {
  NativeSlot& slot = natives.at(type);
  while (!co_await HouseAdverts::Ins().Load(slot.unitId)) {
    Send("OnNativeLoadedAdFailed", fmt::format("{}_{}", type, slot.unitId));
    co_await engine::RealSeconds(retrySeconds);
  }
  slot.loaded = true;
  Send("OnNativeAdLoaded", std::to_string(type));
}

// Unit, type, top, left, width, height, and the colours of the text and of the action.
void AdmobHelper::ShowNativeAds(const JavaArguments& arguments) {
  NativeSlot& slot = natives.at(IntAt(arguments, 1));
  if (!slot.loaded) return;
  slot.view = std::make_unique<Overlay>("adverts/native");
  // The rectangle comes in the phone's own pixels, which the game got by dividing logical ones by the resolution's
  // scale.
  const float scale = engine::Display::Current().renderScale;
  const auto logical = [&](std::size_t index) { return static_cast<float>(IntAt(arguments, index)) * scale; };
  engine::Node& frame = slot.view->Part("Frame");
  frame.SetAnchoredPosition(engine::Vec2(logical(3), -logical(2)));
  frame.SetSize(engine::Vec2(logical(4), logical(5)));
  slot.view->Text("Slogan").color = ColorAt(arguments, 6);
  slot.view->Text("Mark").color = ColorAt(arguments, 7);
  Send("OnNativeAdPaid", PaidText(slot.unitId));
}

void AdmobHelper::HideNativeAds(const JavaArguments& arguments) { natives.at(IntAt(arguments, 0)).view.reset(); }

}  // namespace platform
