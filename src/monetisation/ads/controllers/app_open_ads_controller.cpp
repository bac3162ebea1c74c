#include "monetisation/ads/controllers/app_open_ads_controller.h"

#include "content/ads/remote_config_key.h"
#include "engine/data/preferences.h"
#include "facades/remote_config/remote_config.h"
#include "monetisation/ads/ads.h"
#include "monetisation/message_text.h"
#include "monetisation/purchases/iap_manager.h"

namespace korvel::ads {
namespace {

constexpr const char* kFirstLaunchKey = "app_open_first_launch";
constexpr const char* kFirstOpenKey = "app_open_fo_timestamp";

}  // namespace

void AppOpenAdsController::Init() {
  const AppOpenAdsConfig& config = Ads::AppOpenAdsConfig();
  showAtLoaded = config.showAtLaunch;
  showAtLoadedTimeout = ScaledTime() + config.showAtLaunchTimeout;
  skipsThisRun = config.skipDayZero && IsDayZero();
  firstLaunch = Preferences::GetInt(kFirstLaunchKey, 1) == 1;
  if (firstLaunch) Preferences::SetInt(kFirstLaunchKey, 0);

  for (const AdsType format : {AdsType::REWARDED, AdsType::INTERSTITIAL}) {
    if (AdsController* other = Ads::GetAdsController(format)) {
      other->onAdsShow.Add(this, &AppOpenAdsController::UpdateNextShowTime);
      other->onAdsHide.Add(this, &AppOpenAdsController::UpdateNextShowTime);
    }
  }
  IAPManager::Ins()->AddListener(&purchaseHandler);
}

bool AppOpenAdsController::IsDayZero() {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(UtcNow().SinceUnixEpoch());
  const auto firstOpen = MessageText::ToNumber<std::int64_t>(Preferences::GetText(kFirstOpenKey));
  if (!firstOpen) {
    Preferences::SetText(kFirstOpenKey, std::to_string(now.count()));
    return true;
  }
  return duration_cast<days>(milliseconds(*firstOpen)) == duration_cast<days>(now);
}

bool AppOpenAdsController::MayShow() const {
  const bool covered =
      purchaseHandler.storeIsOpen || Ads::IsShowing(AdsType::REWARDED) || Ads::IsShowing(AdsType::INTERSTITIAL);
  return enabled && displayable && !skipsThisRun && !covered;
}

void AppOpenAdsController::ShowAds() {
  if (MayShow() && LocalNow() > nextShowTime) Show();
}

void AppOpenAdsController::OnAdsLoaded(AdsDisplayer&) {
  if (!showAtLoaded || !MayShow() || !appOpenAd || !appOpenAd->AdsAvailable() || Ads::AppOpenAdsForceSkip()) return;
  const AppOpenAdsConfig& config = Ads::AppOpenAdsConfig();
  if (config.showAtLaunchTimeout != 0 && ScaledTime() > showAtLoadedTimeout) return;
  showAtLoaded = false;
  if (!firstLaunch ||
      RemoteConfig::GetBool(RemoteConfigKey::kShow_app_open_ads_first_launch, config.showAtFirstLaunch)) {
    Show();
  }
}

void AppOpenAdsController::Show() {
  Ads::NotifyAppOpenAdWillShow();
  if (appOpenAd) appOpenAd->Show();
}

void AppOpenAdsController::OnAdsHide(AdsDisplayer&) {
  UpdateNextShowTime();
  Ads::NotifyAppOpenAdHide();
}

void AppOpenAdsController::UpdateNextShowTime() {
  const int gap = RemoteConfig::GetInt(RemoteConfigKey::kAppopen_ads_show_gap, Ads::AppOpenAdsConfig().showTimeGap);
  nextShowTime = LocalNow().AddSeconds(gap);
}

}  // namespace korvel::ads
