/*
 * Keeps the advert's node off until the popup has fully appeared, and turns it off again on
 * hiding.
 */
#include "game/screens/match/hud/ui_mini_splash_popup.h"

#include "game/screens/vip/native_ads_slot.h"

namespace brontel {

void UIMiniSplashPopup::OnShowDone() { RevealNativeAdsSlot(*this, nativeAds); }

void UIMiniSplashPopup::OnHide() {
  BasePopup::OnHide();
  nativeAds->SetActive(false);
}

}  // namespace brontel
