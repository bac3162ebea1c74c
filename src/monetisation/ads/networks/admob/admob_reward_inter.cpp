/*
 * Loads rewarded interstitials one after another and reports how each showing ended. Init
 * subscribes and asks for the first advert. A failed load is tried again after a delay, while a
 * dismissal or a failed presentation asks for the next advert at once. isRewarded carries the
 * outcome from OnRewarded to OnDismissed.
 */
#include "monetisation/ads/networks/admob/admob_reward_inter.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/admob/native_admob.h"

namespace korvel::ads {

void AdmobRewardInter::Init() {
  using Events = NativeAdmob::RewardedInterstitialEvent;
  Events::OnAdsLoaded->Add(this, &AdmobRewardInter::OnLoaded);
  Events::OnAdsDidDismissFullScreenContent->Add(this, &AdmobRewardInter::OnDismissed);
  Events::OnAdsDidPresentFullScreenContent->Add(this, &AdmobRewardInter::OnPresented);
  Events::OnAdsFailedToPresentFullScreenContent->Add(this, &AdmobRewardInter::OnFailedToPresent);
  Events::OnAdsFailedToLoad->Add(this, &AdmobRewardInter::OnFailedToLoad);
  Events::OnAdsRewarded->Add(this, &AdmobRewardInter::OnRewarded);
  Events::OnAdsPaidEvent->Add(this, &TrackingManager::OnAdmobAdRevenue);
  Load();
}

void AdmobRewardInter::Load() { NativeAdmob::Call("LoadRewardedInterstitial", {Placement()}); }

void AdmobRewardInter::Show() { NativeAdmob::Call("ShowRewardedInterstitial"); }

void AdmobRewardInter::OnLoaded() {
  isAdReady = true;
  onAdsLoaded();
}

// Waits ReloadInterval between attempts, with no limit on their number.
void AdmobRewardInter::OnFailedToLoad() { Ads::CallDelay(Ads::ReloadInterval, {this, &AdmobRewardInter::Load}); }

void AdmobRewardInter::OnPresented() {
  // Cleared for each showing, so that a reward from the last advert cannot count for this one.
  isRewarded = false;
  onAdsShow();
  Ads::PauseGame();
}

void AdmobRewardInter::OnFailedToPresent() {
  isAdReady = false;
  onAdsShowFailed();
  onAdsHide();
  Ads::UpdateShowAdsComplete(type, false);
  Load();
}

void AdmobRewardInter::OnDismissed() {
  isAdReady = false;  // First, so that whoever hears of the outcome does not offer the spent advert again.
  Ads::ResumeGame();
  // The reward must have arrived by now; without it the showing is reported as cancelled.
  Ads::UpdateShowAdsComplete(type, isRewarded);
  (isRewarded ? onAdsShowCompleted : onAdsCancel)();
  onAdsHide();
  Load();
}

}  // namespace korvel::ads
