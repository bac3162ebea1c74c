/*
 * Relays a click on a star, with its number, to the rating, which lights the stars up to it and
 * keeps the number until the rating button is pressed.
 */
#include "ui/controls/ui_rating.h"

#include "core/device/application_ext.h"

namespace korvel {

void UIRatingStar::OnFirstFrame() {
  GetNode().Get<Button>()->onClick.Add(this, [this] { OnClick(star); });
}

void UIRating::OnFirstFrame() {
  for (const Ref<UIRatingStar>& star : stars) star->OnClick.Add(this, &UIRating::OnStartSelect);
  ratingButton->onClick.Add(this, &UIRating::DoRate);
  // Sets `currentRating` too, so rating without touching a star sends `initStar`.
  OnStartSelect(initStar);
}

void UIRating::OnStartSelect(int starCount) {
  for (const Ref<UIRatingStar>& star : stars) star->starNode->SetActive(starCount >= star->star);
  currentRating = starCount;
}

void UIRating::DoRate() {
  // With the default of 4 only a 5 opens the store, but `onRated` is raised either way.
  if (currentRating > openStoreStar) ApplicationExt::OpenStoreReview();
  onRated(currentRating);
}

}  // namespace korvel
