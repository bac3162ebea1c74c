#pragma once

#include "monetisation/ads/controllers/ads_controller.h"
#include "monetisation/purchases/purchase_listener.h"

namespace korvel::ads {

// Shows an advert at launch and when the app comes back, but not when it comes back from another advert or from the
// store.
class AppOpenAdsController : public AdsController {
 public:
  AppOpenAdsController() : AdsController(AdsType::APP_OPEN) {}

  void Init() override;
  void OnAllSet() override { appOpenAd = EnableHighestDisplayer(); }
  void ShowAds() override;

  // The first advert that loads is the launch advert.
  bool showAtLoaded = false;

 private:
  struct PurchaseHandler : Object, IPurchaseListener {
    void OnPurchaseBegin() override { storeIsOpen = true; }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason) override { storeIsOpen = false; }
    void OnPurchaseCompleted(const Product&, const PurchaseEvent*) override { storeIsOpen = false; }
    void OnRestorePurchaseBegin() override { storeIsOpen = true; }
    void OnRestorePurchaseFailed() override { storeIsOpen = false; }
    void OnRestorePurchaseSuccess(int) override { storeIsOpen = false; }

    bool storeIsOpen = false;
  };

  // Whether this is the UTC day on which it was first asked.
  static bool IsDayZero();

  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsHide(AdsDisplayer& displayer) override;
  bool MayShow() const;
  void Show();
  void UpdateNextShowTime();

  AdsDisplayer* appOpenAd = nullptr;
  PurchaseHandler purchaseHandler;
  double showAtLoadedTimeout = 0;
  bool skipsThisRun = false;
  bool firstLaunch = false;
  DateTime nextShowTime = LocalNow();
};

}  // namespace korvel::ads
