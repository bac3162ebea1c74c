/*
 * Follows the availability of whichever format Format() names, so the rewarded subclass reuses the
 * same subscription and check. A plain click reports completion without waiting, a rewarded one
 * through its callback.
 */
#include "monetisation/ads/widgets/ui_interstitial_button.h"

#include "monetisation/ads/ads.h"

namespace korvel {

void UIInterstitialButton::OnEnabled() {
  Ads::Subscribe(Format(), {this, &UIInterstitialButton::OnInterstitialUpdated}, true);
}

void UIInterstitialButton::OnDisabled() {
  Ads::Unsubscribe(Format(), {this, &UIInterstitialButton::OnInterstitialUpdated});
}

void UIInterstitialButton::OnInterstitialUpdated() { UpdateAvailabilityAds(Ads::IsAvailable(Format())); }

void UIInterstitialButton::OnButtonClicked() {
  Ads::ShowInterstitial();
  OnInterstitialUpdated();
  showAdsCompleted(true);
}

void UIRewardInterstitialButton::OnButtonClicked() {
  Ads::ShowRewardInter({this, [this](bool completed) {
                          OnInterstitialUpdated();
                          showAdsCompleted(completed);
                        }});
  // This refresh does not wait for the callback, which makes its own.
  OnInterstitialUpdated();
}

}  // namespace korvel
