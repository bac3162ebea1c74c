/*
 * Manages a pair of SDK units for one format and tracks which of them is ready. Init creates the
 * units without loading them. Subclasses supply CreateAd, decide when to load, and handle
 * OnLoaded, from which they need to call HandleAdLoaded to mark the unit ready. A failed load is
 * reported and then repeated for the same unit after a delay.
 */
#pragma once

#include <memory>
#include <string>

#include "monetisation/ads/ads.h"
#include "monetisation/ads/ads_displayer.h"
#include "platform/adverts/level_play_ads.h"
#include "platform/device/app_info.h"

namespace korvel::ads {

// A main and a backup unit, either of which may be missing. A unit that fails to load tries again without limit.
template <class SdkAd>
class IronSourceAdDisplayer : public AutoHideDisplayer {
 public:
  using AutoHideDisplayer::AutoHideDisplayer;

  // A development build claims an advert even when neither unit has loaded.
  bool AdsAvailable() const override { return platform::AppInfo::kIsDevelopmentBuild || mainAdReady || backupAdReady; }

  void Init() override {
    mainAd = CreateUnit(Placement());
    backupAd = CreateUnit(Placement2nd());
  }

 protected:
  using AdInfo = platform::levelplay::AdInfo;
  using AdError = platform::levelplay::AdError;

  virtual std::unique_ptr<SdkAd> CreateAd(const std::string& adUnitId) = 0;
  virtual void OnLoaded(const AdInfo& info) = 0;

  // Accepts null, so a missing unit, or a backup dropped while its retry was pending, is passed
  // over.
  static void PerformAdLoad(SdkAd* ad) {
    if (ad) ad->LoadAd();
  }

  // An id that is not the backup's counts as the main unit's in GetAd and ReadyFlag.
  bool IsBackupAds(const std::string& adUnitId) const { return adUnitId == Placement2nd(); }
  SdkAd* GetAd(const std::string& adUnitId) const { return (IsBackupAds(adUnitId) ? backupAd : mainAd).get(); }
  void HandleAdLoaded(const std::string& adUnitId) { ReadyFlag(adUnitId) = true; }
  void HandleAdDisplayed(const std::string& adUnitId) { ReadyFlag(adUnitId) = false; }
  void HandleAdLoadFailed(const std::string& adUnitId) { PerformAdLoad(GetAd(adUnitId)); }

  std::unique_ptr<SdkAd> mainAd;
  std::unique_ptr<SdkAd> backupAd;
  bool mainAdReady = false;
  bool backupAdReady = false;

 private:
  bool& ReadyFlag(const std::string& adUnitId) { return IsBackupAds(adUnitId) ? backupAdReady : mainAdReady; }

  std::unique_ptr<SdkAd> CreateUnit(const std::string& adUnitId) {
    // An empty id leaves the pointer null, which is how a missing unit is marked.
    if (adUnitId.empty()) return nullptr;
    std::unique_ptr<SdkAd> ad = CreateAd(adUnitId);
    // OnLoaded is virtual, so the subclass's version is the one that runs.
    ad->onLoaded.Add(this, &IronSourceAdDisplayer::OnLoaded);
    ad->onLoadFailed.Add(this, &IronSourceAdDisplayer::OnLoadFailed);
    return ad;
  }

  void OnLoadFailed(const AdError& error) {
    onAdsLoadFailed(error.code, error.message);
    // Copies the id, since the error is only a reference and may be gone when the delay ends.
    Ads::CallDelay(Ads::ReloadInterval, {this, [this, adUnitId = error.adUnitId] { HandleAdLoadFailed(adUnitId); }});
  }
};

}  // namespace korvel::ads
