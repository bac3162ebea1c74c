/*
 * Loads the backup banner first and the main one after it. showingAd moves to each unit as it
 * loads, and Show and Hide act on that unit alone, or do nothing before the first load.
 */
#include "monetisation/ads/networks/iron_source/iron_source_banner.h"

#include "monetisation/ads/ads_network.h"
#include "platform/adverts/house_adverts.h"

namespace korvel::ads {

Vec2 IronSourceBanner::Size() const {
  constexpr float kHeightDp = 50;
  constexpr float kDpPerInch = 160;
  // At 320 dpi this gives 50 * 320 / 160 = 100 pixels; the width is left at 0.
  return {0, kHeightDp * platform::HouseAdverts::kScreenDpi / kDpPerInch};
}

void IronSourceBanner::Show() {
  if (showingAd) showingAd->ShowAd();
}

void IronSourceBanner::Hide() {
  if (showingAd) showingAd->HideAd();
}

std::unique_ptr<IronSourceBanner::BannerAd> IronSourceBanner::CreateAd(const std::string& adUnitId) {
  return std::make_unique<BannerAd>(adUnitId);
}

Task<> IronSourceBanner::LoadOnceStarted() {
  // No unit is loaded until the network's start has completed.
  co_await network.InitializeTask();
  PerformAdLoad(backupAd ? backupAd.get() : mainAd.get());
}

void IronSourceBanner::OnLoaded(const AdInfo& info) {
  if (IsBackupAds(info.adUnitId)) {
    showingAd = backupAd.get();
    PerformAdLoad(mainAd.get());
  } else {
    // showingAd points at the object destroyed here, so it has to be reassigned before Show or
    // Hide can run again.
    if (showingAd == backupAd.get()) backupAd.reset();
    showingAd = mainAd.get();
  }
  onAdsLoaded();
  HandleAdLoaded(info.adUnitId);
}

}  // namespace korvel::ads
