#pragma once

#include "engine/draw/image.h"
#include "ui/screens/base_view.h"

namespace brontel {

// The time left for a pick. When it runs out, a card is picked for the user.
class UICountdownTimer : public BaseView {
 public:
  void OnShow() override;
  void OnHide() override { isCounting = false; }
  void OnFrame() override;

 private:
  Ref<Image> fillArea;
  float countdownTime = 0;
  bool isCounting = false;

  FIELDS(UICountdownTimer, (BaseView), fillArea, countdownTime)
};

}  // namespace brontel
