/*
 * Turns the Vip stat into advert switches by format and shows or hides the banner to match. While
 * enabled, it listens to the stat; that subscription and CheckVip both end in OnCheckVip, which
 * picks the state and calls SwitchAds.
 */
#include "game/screens/vip/check_ads.h"

#include "game/model/user_property.h"
#include "game/screens/vip/ads_broker.h"
#include "monetisation/ads/ads.h"

namespace brontel {

namespace {

std::string VipScope() { return std::to_string(UserProperty::kVip); }

void SwitchAds(bool show) {
  LogInfo("Ads state: {}", EnumName(AdsBroker::GetAdsState()));
  for (const AdsType format : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::NATIVE, AdsType::APP_OPEN}) {
    Ads::SetDisplayable(format, show);
  }
  // ShowBanner is refused while the banner isn't displayable, so the switches above must be set
  // first.
  show ? Ads::ShowBanner() : Ads::HideBanner();
  (*AdsBroker::OnAdsChanged)(show);
}

}  // namespace

void CheckAds::OnEnabled() { UserProperty::Subscribe(VipScope(), {this, &CheckAds::OnCheckVip}, true); }

void CheckAds::OnDisabled() { UserProperty::Unsubscribe(VipScope(), {this, &CheckAds::OnCheckVip}); }

void CheckAds::CheckVip(bool forceEnableCheckAds) {
  if (forceEnableCheckAds) EnableCheckAds = true;
  OnCheckVip();
}

void CheckAds::OnCheckVip() {
  // Until CheckVip(true) has run once, adverts stay hidden whatever the stat says.
  if (!EnableCheckAds) {
    AdsBroker::SetAdsState(AdsState::Boot);
    return HideAds();
  }
  const int vip = UserProperty::Vip().AsInt();
  LogInfo("Vip check: {}", vip);
  AdsBroker::SetAdsState(vip == 1 ? AdsState::NoAds : AdsState::Ads);
  vip == 1 ? HideAds() : ShowAds();
}

void CheckAds::HideAds() { SwitchAds(false); }

void CheckAds::ShowAds() { SwitchAds(true); }

}  // namespace brontel
