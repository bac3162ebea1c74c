/*
 * Registers the advert and purchase classes under their names, after those of the online module,
 * and adds a content rule for the products on sale.
 */
#include "monetisation/classes.h"

#include "content/catalogues/iap_package_asset.h"
#include "content/check/content_check.h"
#include "engine/data/assets.h"
#include "engine/text/localization.h"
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
#include "monetisation/purchases/widgets/ui_shop_reveal.h"
#include "monetisation/web/fb_instant_object.h"
#include "online/classes.h"

namespace korvel {
namespace {

// Expects each paid product id to have an entry in the store's product data whose title is a known
// term. No price is read. A package with the ids "gems" and "gems_sale" is checked twice, a free
// one not at all.
void CheckPrices(ContentCheck& check) {
  const DataTree& products = Assets::Load("store/products");
  check.At("IAPPackageAsset")["datas"].Each(
      IAPPackageAsset::Ins()->Packages(), [&](const Place& place, const IAPPackage& package) {
        // Both ids are checked because IAPManager::Init puts both into the store's catalogue.
        for (const std::string& id : {package.ProductId(), package.promotionProductId}) {
          // A package without a promotion has an empty second id, which has no entry to look up.
          if (package.free || id.empty()) continue;
          place.Expect(Localization::HasTerm(FromTree<std::string>(products[id]["title"])),
                       "store/products.yaml does not list {} under a known term", id);
        }
      });
}

}  // namespace

void RegisterMonetisationClasses() {
  RegisterOnlineClasses();
  ContentCheck::AddRule(CheckPrices);

  // Each string is spelled exactly as its class. AdsButton is abstract, so only its concrete
  // subclasses are listed.
  RegisterClass<Ads>("Ads");
  RegisterClass<UIAdsBannerBackground>("UIAdsBannerBackground");
  RegisterClass<UIInterstitialButton>("UIInterstitialButton");
  RegisterClass<UINativeAds>("UINativeAds");
  RegisterClass<UIRewardAdsButton>("UIRewardAdsButton");
  RegisterClass<UIRewardInterstitialButton>("UIRewardInterstitialButton");
  // These three bring a Register function of their own instead of being named here.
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
  RegisterClass<UIShopReveal>("UIShopReveal");
}

}  // namespace korvel
