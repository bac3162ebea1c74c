/*
 * Shows the outcome of a purchase or a restore in one of four prepared looks. Show passes its two
 * flags on as parameters, SetParams picks a configuration by them, and UpdateUI writes it into
 * those labels and images that are there. The native ad slot is dealt with last, in OnShowDone.
 */
#include "game/screens/purchases/iap_notification_popup.h"

#include "game/screens/vip/native_ads_slot.h"

namespace brontel {

namespace {

void Fill(Label* label, const std::string& term, Color color) {
  if (!label) return;
  label->SetTerm(term);
  label->color = color;
}

void Fill(Image* image, const Sprite& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

Ref<IAPNotificationPopup> IAPNotificationPopup::Show(bool isSuccess, bool isRestore) {
  if (!*Ins) {
    *Ins = ShowWithParamsAndMethod<IAPNotificationPopup>("IAPNotificationPopup", PopupShowMethod::NO_QUEUE,
                                                         {isSuccess, isRestore});
  }
  return *Ins;
}

void IAPNotificationPopup::SetParams(const Params& parameters) {
  // The order is that of the list in Show, success before restore. Both must be held as bool,
  // since any_cast throws on another type and at() on a missing entry.
  const bool isSuccess = std::any_cast<bool>(parameters.at(0));
  const bool isRestore = std::any_cast<bool>(parameters.at(1));
  if (isRestore) {
    // For example, a failed restore arrives as false and true, and gets restoreFailedConfig.
    UpdateUI(isSuccess ? restoreSuccessfulConfig : restoreFailedConfig);
  } else {
    UpdateUI(isSuccess ? successfulConfig : failedConfig);
  }
}

void IAPNotificationPopup::OnShowDone() { RevealNativeAdsSlot(*this, nativeAds); }

void IAPNotificationPopup::UpdateUI(const IAPNotiData& data) {
  Fill(txtTitle, data.title, data.titleColor);
  Fill(txtMessage, data.message, data.messageColor);
  Fill(imgIcon, data.icon);
  Fill(imgFrameTitle, data.frameTitle);
  Fill(imgFrameBg, data.frameBackground);
  Fill(imgFrameContent, data.frameContent);
}

}  // namespace brontel
