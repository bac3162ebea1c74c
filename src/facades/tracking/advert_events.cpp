// The router's events about the life of adverts.
#include "facades/tracking/tracking_ads_event.h"
#include "facades/tracking/tracking_constants.h"
#include "facades/tracking/tracking_manager.h"

namespace korvel::tracking {
namespace {

using namespace TrackingConstants;
using ads::AdsType;
using enum AdsType;
using enum AdsAction;

// Builds a typed advert event, so that a receiver can read type, action, network and placement as
// fields as well as from the contents. The context pair is added even when the caller has none; it
// then holds an empty optional.
void SendAds(std::string_view name, AdsType type, AdsAction action, const std::string& adNetwork,
             const std::string& placement, std::optional<std::string> context = {}) {
  TrackingManager::SendEvent(
      TrackingAdsEvent::CreateAds(name, type, action, adNetwork, placement, {{kContext, context}}));
}

}  // namespace

// Goes out as a plain event: its Type() is Normal and it has no advert fields.
void TrackingManager::OnAppOpenAdShow() { SendEvent(kAppOpenAd); }

// Also plain, but network and placement are put in by hand, under the same keys that CreateAds
// uses.
void TrackingManager::OnAppOpenAdNoFill(Text adNetwork, Text placement) {
  SendEvent(kAppOpenAdNoFill, {{kAdNetwork, adNetwork}, {kPlacement, placement}});
}

// Show events use the bare name of the format: this one is sent as "interstitial", while load,
// click and failure add a suffix to it.
void TrackingManager::OnInterstitialShow(Text adNetwork, Text placement, Text context) {
  SendAds(kInterstitial, INTERSTITIAL, Show, adNetwork, placement, context);
}

void TrackingManager::OnInterstitialLoad(Text adNetwork, Text placement) {
  SendAds(kInterstitialLoad, INTERSTITIAL, Loaded, adNetwork, placement);
}

void TrackingManager::OnInterstitialClick(Text adNetwork, Text placement) {
  SendAds(kInterstitialClick, INTERSTITIAL, Click, adNetwork, placement);
}

void TrackingManager::OnInterstitialLoadFailed(Text adNetwork, Text placement) {
  SendAds(kInterstitialLoadFail, INTERSTITIAL, LoadFailed, adNetwork, placement);
}

// The no-fill events are plain ones and do not use AdsAction::NoFill. Apart from the app-open one,
// they bring no network or placement.
void TrackingManager::OnInterstitialNoFill() { SendEvent(kInterstitialNoFill); }

// Banner events take no context, so show, load and failure all carry that pair empty.
void TrackingManager::OnBannerShow(Text adNetwork, Text placement) {
  SendAds(kBanner, BANNER, Show, adNetwork, placement);
}

void TrackingManager::OnBannerLoad(Text adNetwork, Text placement) {
  SendAds(kBannerLoad, BANNER, Loaded, adNetwork, placement);
}

void TrackingManager::OnBannerLoadFailed(Text adNetwork, Text placement) {
  SendAds(kBannerLoadFail, BANNER, LoadFailed, adNetwork, placement);
}

void TrackingManager::OnBannerNoFill() { SendEvent(kBannerNoFill); }

void TrackingManager::OnRewardAdsLoad(Text adNetwork, Text placement) {
  SendAds(kRewardAdsLoad, REWARDED, Loaded, adNetwork, placement);
}

void TrackingManager::OnRewardAdsLoadFailed(Text adNetwork, Text placement) {
  SendAds(kRewardAdsLoadFail, REWARDED, LoadFailed, adNetwork, placement);
}

void TrackingManager::OnRewardAdsClick(Text adNetwork, Text placement, Text context) {
  SendAds(kRewardAdsClick, REWARDED, Click, adNetwork, placement, context);
}

void TrackingManager::OnRewardAdsShow(Text adNetwork, Text placement, Text context) {
  SendAds(kRewardAds, REWARDED, Show, adNetwork, placement, context);
}

// The reward has an action of its own, apart from Show. An advert for which the caller reports
// both gives "rewarded" and then "rewarded_complete".
void TrackingManager::OnRewardAdsComplete(Text adNetwork, Text placement, Text context) {
  SendAds(kRewardAdsComplete, REWARDED, RewardReceived, adNetwork, placement, context);
}

void TrackingManager::OnRewardAdsNoFill() { SendEvent(kRewardAdsNoFill); }

void TrackingManager::OnRewardAdsCanceled(Text adNetwork, Text placement, Text context) {
  SendAds(kRewardAdsCancel, REWARDED, Canceled, adNetwork, placement, context);
}

// This format has its own type, RWD_INTER, and its own event names, so it is not counted among the
// rewarded adverts.
void TrackingManager::OnRewardInterShow(Text adNetwork, Text placement, Text context) {
  SendAds(kRewardInter, RWD_INTER, Show, adNetwork, placement, context);
}

// Unlike OnRewardAdsComplete this takes no context, so the pair is empty.
void TrackingManager::OnRewardInterShowComplete(Text adNetwork, Text placement) {
  SendAds(kRewardInterComplete, RWD_INTER, RewardReceived, adNetwork, placement);
}

void TrackingManager::OnRewardInterNoFill() { SendEvent(kRewardInterNoFill); }

void TrackingManager::OnRewardInterCancel(Text adNetwork, Text placement, Text context) {
  SendAds(kRewardInterCancel, RWD_INTER, Canceled, adNetwork, placement, context);
}

void TrackingManager::OnNativeShow() { SendEvent(kNative); }

// Plain although it has network and placement: a receiver that picks adverts by Type() does not
// see it as one.
void TrackingManager::OnNativeLoadFailed(Text adNetwork, Text placement) {
  SendEvent(kNativeLoadFailed, {{kAdNetwork, adNetwork}, {kPlacement, placement}});
}

void TrackingManager::OnNativeNoFill() { SendEvent(kNativeNoFill); }

}  // namespace korvel::tracking
