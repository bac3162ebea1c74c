#include "monetisation/classes.h"

#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/admob/native_admob.h"
#include "monetisation/ads/networks/inactive/native_app_lovin.h"
#include "monetisation/ads/widgets/ui_ads_banner_background.h"
#include "monetisation/ads/widgets/ui_interstitial_button.h"
#include "monetisation/ads/widgets/ui_native_ads.h"
#include "monetisation/ads/widgets/ui_reward_ads_button.h"
#include "monetisation/purchases/iap_manager.h"
#include "monetisation/purchases/widgets/ui_iap_button.h"
#include "monetisation/purchases/widgets/ui_iap_package_group.h"
#include "monetisation/purchases/widgets/ui_iap_restore.h"
#include "monetisation/purchases/widgets/ui_owned_cover.h"
#include "monetisation/web/fb_instant_object.h"
#include "online/classes.h"

namespace korvel {

void RegisterMonetisationClasses() {
  RegisterOnlineClasses();

  RegisterClass<Ads>("Ads");
  RegisterClass<UIAdsBannerBackground>("UIAdsBannerBackground");
  RegisterClass<UIInterstitialButton>("UIInterstitialButton");
  RegisterClass<UINativeAds>("UINativeAds");
  RegisterClass<UIRewardAdsButton>("UIRewardAdsButton");
  RegisterClass<UIRewardInterstitialButton>("UIRewardInterstitialButton");
  ads::NativeAdmob::Register();
  ads::NativeAppLovin::Register();
  fbig::FBInstantObject::Register();

  RegisterClass<IAPManager>("IAPManager");
  RegisterClass<UIIAPButton>("UIIAPButton");
  RegisterClass<UIIAPPackage>("UIIAPPackage");
  RegisterClass<UIIAPPackageGroup>("UIIAPPackageGroup");
  RegisterClass<UIIAPPackageGroupRefreshTime>("UIIAPPackageGroupRefreshTime");
  RegisterClass<UIIAPRestore>("UIIAPRestore");
  RegisterClass<UIOwnedCover>("UIOwnedCover");
}

}  // namespace korvel
