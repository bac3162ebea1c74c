/*
 * A click on a star stores the rating and redraws the row, and rateBtn logs the stored number and
 * hides the popup.
 */
#include "game/screens/popups/ui_rate_us_popup.h"

namespace brontel {

void UIRateUsPopup::OnAttached() {
  BasePopup::OnAttached();
  // The count goes up before it is captured, so the first button rates 1 and the second 2.
  for (int stars = 0; Button * button : buttons) button->onClick.Add(this, [this, stars = ++stars] { Rate(stars); });
  rateBtn->onClick.Add(this, &UIRateUsPopup::RateUs);
  closeBtn->onClick.Add(this, &UIRateUsPopup::Hide);
}

void UIRateUsPopup::Rate(int stars) {
  star = stars;
  // With 3 stars, places 0 to 2 get normalStar and the rest hollowStar.
  for (int place = 0; Image * image : images) image->sprite = place++ < stars ? normalStar : hollowStar;
}

void UIRateUsPopup::RateUs() {
  LogInfo("Rate {} stars", star);
  Hide();
}

}  // namespace brontel
