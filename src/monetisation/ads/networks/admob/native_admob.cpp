/*
 * Turns text messages from the Java class into events on the main thread. Register ties each
 * message name to a handler; a handler passes the text on, drops it or has it parsed, and then
 * queues the event that the displayers subscribe to. Initialize works in the other direction and
 * sends the native advert settings to Java.
 */
#include "monetisation/ads/networks/admob/native_admob.h"

#include "monetisation/ads/networks/bridge_messages.h"
#include "monetisation/message_text.h"

namespace korvel::ads {

using BridgeMessages::RaiseOnMainThread;
using BridgeMessages::RaisePaid;

void NativeAdmob::Register() {
  // The quoted names are the contract with the Java class, which sends by name. A method can be
  // renamed here, but a changed string would leave that message without its handler.
  RegisterClass<NativeAdmob>("NativeAdmob")
      .Operation("OnInit", &NativeAdmob::OnInit)
      .Operation("AppOpenAd_onAdLoaded", &NativeAdmob::AppOpenAd_onAdLoaded)
      .Operation("AppOpenAd_onAdLoadFailed", &NativeAdmob::AppOpenAd_onAdLoadFailed)
      .Operation("AppOpenAd_onAdShowed", &NativeAdmob::AppOpenAd_onAdShowed)
      .Operation("AppOpenAd_onAdClosed", &NativeAdmob::AppOpenAd_onAdClosed)
      .Operation("AppOpenAd_onPaidEvent", &NativeAdmob::AppOpenAd_onPaidEvent)
      .Operation("OnNativeAdLoaded", &NativeAdmob::OnNativeAdLoaded)
      .Operation("OnNativeLoadedAdFailed", &NativeAdmob::OnNativeLoadedAdFailed)
      .Operation("OnNativeAdPaid", &NativeAdmob::OnNativeAdPaid)
      .Operation("RewardedInterstitial_onPaidEvent", &NativeAdmob::RewardedInterstitial_onPaidEvent)
      .Operation("RewardedInterstitial_OnRewarded", &NativeAdmob::RewardedInterstitial_OnRewarded)
      .Operation("RewardedInterstitial_onAdLoaded", &NativeAdmob::RewardedInterstitial_onAdLoaded)
      .Operation("RewardedInterstitial_OnAdFailedToLoad", &NativeAdmob::RewardedInterstitial_OnAdFailedToLoad)
      .Operation("RewardedInterstitial_onAdShowed", &NativeAdmob::RewardedInterstitial_onAdShowed)
      .Operation("RewardedInterstitial_onAdFailedToShow", &NativeAdmob::RewardedInterstitial_onAdFailedToShow)
      .Operation("RewardedInterstitial_onAdImpression", &NativeAdmob::RewardedInterstitial_onAdImpression)
      .Operation("RewardedInterstitial_OnDismissed", &NativeAdmob::RewardedInterstitial_OnDismissed);
}

void NativeAdmob::Initialize(const NativeAdsConfig& nativeConfig) {
  // Stored as well as sent, since AdmobAds later reads the delay from here as its fallback.
  config = nativeConfig;
  // The flag is inverted on the way: noDelayRefresh false with a delay of 30 seconds is sent as
  // (true, 30).
  Call("Init", {!config.noDelayRefresh, config.delayRefreshSeconds});
}

void NativeAdmob::OnFirstFrame() {
  SingletonComponent::OnFirstFrame();
  GetNode().name = "Korvel_NativeAdmob";  // The Java class sends its messages to this name.
}

void NativeAdmob::OnInit(Text) {
  // Queued by hand, because OnInitialized is a plain member of the instance while
  // RaiseOnMainThread takes a WorldLocal event. Ins() is looked up when the job runs, not when the
  // message arrives.
  MainThreadDispatcher::Enqueue([] { Ins()->OnInitialized(); });
}

void NativeAdmob::AppOpenAd_onAdLoaded(Text adUnitId) { RaiseOnMainThread(AppOpenAdEvent::OnAdLoaded, adUnitId); }

void NativeAdmob::AppOpenAd_onAdLoadFailed(Text adUnitId) {
  RaiseOnMainThread(AppOpenAdEvent::OnAdLoadedFailed, adUnitId);
}

void NativeAdmob::AppOpenAd_onAdShowed(Text adUnitId) { RaiseOnMainThread(AppOpenAdEvent::OnAdShowed, adUnitId); }

void NativeAdmob::AppOpenAd_onAdClosed(Text) { RaiseOnMainThread(AppOpenAdEvent::OnAdClosed); }

// The message has no field for the advert format, so each paid handler adds its own name for it.
void NativeAdmob::AppOpenAd_onPaidEvent(Text paid) { RaisePaid(AppOpenAdEvent::onAdsPaidEvent, paid, "app_open"); }

void NativeAdmob::OnNativeAdLoaded(Text type) { RaiseOnMainThread(NativeAdsEvent::OnAdLoaded, type); }

// The parsing is shared with NativeAppLovin, which handles the same message layout.
void NativeAdmob::OnNativeLoadedAdFailed(Text typeAndPlacement) {
  BridgeMessages::RaiseNativeLoadFailed(typeAndPlacement);
}

void NativeAdmob::OnNativeAdPaid(Text paid) { RaisePaid(NativeAdsEvent::onAdsPaidEvent, paid, "native"); }

void NativeAdmob::RewardedInterstitial_onPaidEvent(Text paid) {
  RaisePaid(RewardedInterstitialEvent::OnAdsPaidEvent, paid, "reward_inter");
}

// A text of "coins_10" raises the event with "coins" and 10.
void NativeAdmob::RewardedInterstitial_OnRewarded(Text typeAndAmount) {
  const std::vector<std::string> fields = MessageText::Split(typeAndAmount, '_');
  if (fields.size() < 2) return;
  // An amount that is not a number raises nothing, so the displayer's isRewarded stays false and
  // the dismissal counts as cancelled.
  if (const auto amount = MessageText::ToNumber<int>(fields[1])) {
    RaiseOnMainThread(RewardedInterstitialEvent::OnAdsRewarded, fields[0], *amount);
  }
}

void NativeAdmob::RewardedInterstitial_onAdLoaded(Text) { RaiseOnMainThread(RewardedInterstitialEvent::OnAdsLoaded); }

void NativeAdmob::RewardedInterstitial_OnAdFailedToLoad(Text) {
  RaiseOnMainThread(RewardedInterstitialEvent::OnAdsFailedToLoad);
}

void NativeAdmob::RewardedInterstitial_onAdShowed(Text) {
  RaiseOnMainThread(RewardedInterstitialEvent::OnAdsDidPresentFullScreenContent);
}

void NativeAdmob::RewardedInterstitial_onAdFailedToShow(Text) {
  RaiseOnMainThread(RewardedInterstitialEvent::OnAdsFailedToPresentFullScreenContent);
}

void NativeAdmob::RewardedInterstitial_onAdImpression(Text) {
  RaiseOnMainThread(RewardedInterstitialEvent::OnAdsImpression);
}

// The displayer settles the outcome on this event, so a reward raised after it comes too late for
// that showing.
void NativeAdmob::RewardedInterstitial_OnDismissed(Text) {
  RaiseOnMainThread(RewardedInterstitialEvent::OnAdsDidDismissFullScreenContent);
}

}  // namespace korvel::ads
