/*
 * Relays app-open adverts between the game and the Java class. Init subscribes to the bridge's
 * static events and then starts the Java side. From there the events move isAdReady: true on a
 * load, false on a failed load or a showing.
 */
#include "monetisation/ads/networks/admob/admob_app_open_ad.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/admob/native_admob.h"

namespace korvel::ads {
namespace {

constexpr const char* kTestUnit = "ca-app-pub-3940256099942544/9257395921";

}  // namespace

void AdmobAppOpenAd::Init() {
  if (!enabled) return;
  // The listeners go on before the Java call that can cause their events.
  AppOpenAdEvent::OnAdShowed->Add(this, &AdmobAppOpenAd::OnAdShowed);
  AppOpenAdEvent::OnAdClosed->Add(this, [this] { onAdsHide(); });
  AppOpenAdEvent::OnAdLoaded->Add(this, &AdmobAppOpenAd::OnAdLoaded);
  AppOpenAdEvent::OnAdLoadedFailed->Add(this, &AdmobAppOpenAd::OnAdLoadedFailed);
  AppOpenAdEvent::onAdsPaidEvent->Add(this, &TrackingManager::OnAdmobAdRevenue);
  NativeAdmob::Call("InitAppOpenAd", {Ads::Config().simulateAdsTest ? kTestUnit : Placement()});
}

void AdmobAppOpenAd::Show() { NativeAdmob::Call("ShowAppOpenAds"); }

void AdmobAppOpenAd::OnAdLoaded() {
  // Set before the callback, so that a listener that checks readiness sees the new state.
  isAdReady = true;
  onAdsLoaded();
}

void AdmobAppOpenAd::OnAdLoadedFailed(const std::string& adUnitId) {
  isAdReady = false;
  TrackingManager::OnAppOpenAdNoFill("Admob", adUnitId);
}

void AdmobAppOpenAd::OnAdShowed() {
  isAdReady = false;
  TrackingManager::OnAppOpenAdShow();
  onAdsShow();
}

}  // namespace korvel::ads
