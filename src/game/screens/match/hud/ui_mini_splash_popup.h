#pragma once

#include "ui/screens/base_popup.h"

namespace brontel {

// Covers the first moments of a match, with a native advert.
class UIMiniSplashPopup : public BasePopup {
 public:
  void OnShow() override { nativeAds->SetActive(false); }
  void OnShowDone() override;
  void OnHide() override;

 private:
  Ref<Node> nativeAds;

  FIELDS(UIMiniSplashPopup, (BasePopup), nativeAds)
};

}  // namespace brontel
