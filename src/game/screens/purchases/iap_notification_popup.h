#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// How one outcome of a purchase or a restore is shown.
struct IAPNotiData {
  // Terms.
  std::string title;
  std::string message;
  Sprite icon;
  Sprite frameTitle;
  Sprite frameBackground;
  Sprite frameContent;
  Color titleColor;
  Color messageColor;

  FIELDS(IAPNotiData, (), title, message, icon, frameTitle, frameBackground, frameContent, titleColor, messageColor)
};

// Tells the outcome of a purchase or a restore. Its template is destroyed after hiding.
class IAPNotificationPopup : public BasePopup {
 public:
  // While one is up, that one is returned and keeps its texts.
  static Ref<IAPNotificationPopup> Show(bool isSuccess, bool isRestore);

  // The two arguments of Show.
  void SetParams(const Params& parameters) override;
  void OnShow() override { nativeAds->SetActive(false); }
  void OnShowDone() override;

 private:
  void UpdateUI(const IAPNotiData& data);

  static inline WorldLocal<Ref<IAPNotificationPopup>> Ins;

  IAPNotiData successfulConfig;
  IAPNotiData failedConfig;
  IAPNotiData restoreSuccessfulConfig;
  IAPNotiData restoreFailedConfig;
  // Each of these six may be absent.
  Ref<Label> txtTitle;
  Ref<Label> txtMessage;
  Ref<Image> imgIcon;
  Ref<Image> imgFrameTitle;
  Ref<Image> imgFrameBg;
  Ref<Image> imgFrameContent;
  Ref<Node> nativeAds;

  FIELDS(IAPNotificationPopup, (BasePopup), successfulConfig, failedConfig, restoreSuccessfulConfig,
         restoreFailedConfig, txtTitle, txtMessage, imgIcon, imgFrameTitle, imgFrameBg, imgFrameContent, nativeAds)
};

}  // namespace brontel
