#include "game/screens/match/hud/ui_mini_splash_popup.h"

#include "game/screens/match/native_ad_slot.h"

namespace brontel {

Routine UIMiniSplashPopup::ShowNativeAds() {
  co_await RealSeconds(kNativeAdDelay);
  OpenNativeAdSlot(*nativeAds);
}

void UIMiniSplashPopup::OnHide() {
  BasePopup::OnHide();
  nativeAds->SetActive(false);
}

}  // namespace brontel
