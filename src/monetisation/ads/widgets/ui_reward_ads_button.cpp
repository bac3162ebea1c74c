/*
 * Requests a rewarded advert on a click and turns the result into events. The general subscription
 * and the one for rewarded adverts lead to the same refresh, and disabling drops both.
 */
#include "monetisation/ads/widgets/ui_reward_ads_button.h"

#include "monetisation/ads/ads.h"

namespace korvel {

void UIRewardAdsButton::OnEnabled() {
  Ads::Subscribe({this, &UIRewardAdsButton::OnRewardAdsUpdated}, false);
  Ads::Subscribe(AdsType::REWARDED, {this, &UIRewardAdsButton::OnRewardAdsUpdated}, true);
}

void UIRewardAdsButton::OnDisabled() {
  Ads::Unsubscribe({this, &UIRewardAdsButton::OnRewardAdsUpdated});
  Ads::Unsubscribe(AdsType::REWARDED, {this, &UIRewardAdsButton::OnRewardAdsUpdated});
}

void UIRewardAdsButton::UpdateAvailabilityAds() {
  GetNode().SetActive(Ads::IsDisplayable(AdsType::REWARDED));
  ShowAvailability(Ads::IsAvailable(AdsType::REWARDED));
}

void UIRewardAdsButton::OnButtonClicked() {
  // Blocks a second click until an availability update decides the state again.
  button->SetInteractable(false);
  Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName);
}

void UIRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
  // The button is refreshed first, so listeners to the events below find its state up to date.
  UpdateAvailabilityAds();
  showAdsCompleted(completed);
  (completed ? onAdsRewarded : onAdsCanceled)();
}

}  // namespace korvel
