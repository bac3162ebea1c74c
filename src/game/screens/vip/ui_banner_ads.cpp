/*
 * Collapses the banner's room on attaching if the Vip stat is already non-zero, or when the
 * matching purchase is reported while the component is enabled.
 */
#include "game/screens/vip/ui_banner_ads.h"

#include "game/model/lobby/iap_event_message.h"
#include "game/model/user_property.h"

namespace brontel {

void UIBannerAds::OnAttached() {
  if (UserProperty::Vip().AsInt() != 0) HandleBanner();
}

void UIBannerAds::OnEnabled() { IAPEventMessage::OnPurchaseDone->Add(this, &UIBannerAds::HandlePurchase); }

void UIBannerAds::OnDisabled() { IAPEventMessage::OnPurchaseDone->RemoveAllOf(this); }

void UIBannerAds::HandlePurchase(const std::string& productId) {
  constexpr std::string_view kRemoveAdsProduct = "com.dedavez.brontel.removeads";
  if (productId == kRemoveAdsProduct) HandleBanner();
}

// Sets fixed values, so running on attach and again after a purchase ends in the same layout.
void UIBannerAds::HandleBanner() {
  if (layoutRect) {
    layoutRect->SetSizeDelta({});
    layoutRect->SetAnchoredPosition({});
  }
  if (isBanner) GetNode().SetActive(false);
}

}  // namespace brontel
