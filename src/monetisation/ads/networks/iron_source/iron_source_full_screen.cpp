/*
 * Carries a full-screen advert from its load to its close and on to the next load. Init requests
 * both units, and ShowReadyAd prefers the main one to the backup. A close ends in FinishShowing,
 * which schedules the next Load, resumes the game and hands the outcome to Ads. An interstitial
 * counts as completed whenever it closes, a rewarded advert only if its reward event came first.
 */
#include "monetisation/ads/networks/iron_source/iron_source_full_screen.h"

namespace korvel::ads {

void IronSourceFullScreen::Init() {
  IronSourceAdDisplayer::Init();
  Load();
}

// A unit that is still ready is left alone: with the backup ready and the main unit not, only the
// main one is requested.
void IronSourceFullScreen::Load() {
  if (!mainAdReady) PerformAdLoad(mainAd.get());
  if (!backupAdReady) PerformAdLoad(backupAd.get());
}

std::unique_ptr<IronSourceFullScreen::FullScreenAd> IronSourceFullScreen::CreateAd(const std::string& adUnitId) {
  using platform::levelplay::AdFormat;
  auto ad =
      std::make_unique<FullScreenAd>(adUnitId, type == AdsType::REWARDED ? AdFormat::Rewarded : AdFormat::Interstitial);
  // These handlers are virtual, so the member pointers reach a subclass's override.
  ad->onDisplayed.Add(this, &IronSourceFullScreen::OnDisplayed);
  ad->onDisplayFailed.Add(this, &IronSourceFullScreen::OnDisplayFailed);
  ad->onClicked.Add(this, [this](const AdInfo&) { onAdsClicked(); });
  ad->onClosed.Add(this, &IronSourceFullScreen::OnClosed);
  return ad;
}

void IronSourceFullScreen::OnLoaded(const AdInfo& info) {
  HandleAdLoaded(info.adUnitId);
  onAdsLoaded();
}

void IronSourceFullScreen::OnDisplayed(const AdInfo& info) {
  HandleAdDisplayed(info.adUnitId);
  onAdsShow();
  Ads::PauseGame();
}

void IronSourceFullScreen::ShowReadyAd(const std::string& placement) {
  if (mainAdReady) {
    mainAd->ShowAd(placement);
  } else if (backupAdReady) {
    backupAd->ShowAd();
  }
}

void IronSourceFullScreen::FinishShowing(bool completed) {
  Ads::CallDelay(Ads::ReloadInterval, {this, &IronSourceFullScreen::Load});
  onAdsHide();
  Ads::ResumeGame();
  Ads::UpdateShowAdsComplete(type, completed);
}

void IronSourceInterstitial::OnDisplayFailed() {
  onAdsShowFailed();
  Ads::UpdateShowAdsComplete(type, false);
}

void IronSourceRewardAds::Show() {
  // The search may end without a match, so named is dereferenced only when useNamed is true. An
  // empty or unknown custom name falls back to Placement().
  const auto named = std::ranges::find(config.placementNames, customPlacementName, &AdsPlacementName::name);
  const bool useNamed =
      config.useAdsPlacementName && !customPlacementName.empty() && named != config.placementNames.end();
  ShowReadyAd(useNamed ? named->placement : Placement());
}

std::unique_ptr<IronSourceFullScreen::FullScreenAd> IronSourceRewardAds::CreateAd(const std::string& adUnitId) {
  auto ad = IronSourceFullScreen::CreateAd(adUnitId);
  ad->onRewarded.Add(this, [this](const AdInfo&) { videoCompleted = true; });
  return ad;
}

void IronSourceRewardAds::OnLoaded(const AdInfo& info) {
  LogInfo("Reward ads loaded {}|{}", info.adUnitId, info.placementName);
  IronSourceFullScreen::OnLoaded(info);
}

void IronSourceRewardAds::OnDisplayed(const AdInfo& info) {
  // Cleared at each display, so that a reward earned in an earlier advert cannot count for this
  // one.
  videoCompleted = false;
  IronSourceFullScreen::OnDisplayed(info);
}

void IronSourceRewardAds::OnDisplayFailed() {
  onAdsShowFailed();
  onAdsHide();
  Ads::UpdateShowAdsComplete(type, false);
}

void IronSourceRewardAds::OnClosed() {
  (videoCompleted ? onAdsShowCompleted : onAdsCancel)();
  FinishShowing(videoCompleted);
}

}  // namespace korvel::ads
