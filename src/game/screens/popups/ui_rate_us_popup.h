#pragma once

#include <vector>

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Asks for stars. The answer goes only into the log.
class UIRateUsPopup : public BasePopup {
 public:
  void OnAttached() override;

 private:
  void Rate(int stars);
  void RateUs();

  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Image>> images;
  Sprite normalStar;
  Sprite hollowStar;
  Ref<Button> rateBtn;
  Ref<Button> closeBtn;
  int star = 5;

  FIELDS(UIRateUsPopup, (BasePopup), buttons, images, normalStar, hollowStar, rateBtn, closeBtn)
};

}  // namespace brontel
