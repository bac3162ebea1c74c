/*
 * Takes the button from its own node if none is set, listens for clicks from the first frame, and
 * switches both state nodes together.
 */
#include "monetisation/ads/widgets/ads_button.h"

namespace korvel {

void AdsButton::OnAttached() {
  if (!button) button = GetNode().Get<Button>();
}

void AdsButton::OnFirstFrame() { button->onClick.Add(this, &AdsButton::OnButtonClicked); }

void AdsButton::ShowAvailability(bool available) {
  if (readyNode) readyNode->SetActive(available);
  if (notAvailableNode) notAvailableNode->SetActive(!available);
  button->SetInteractable(available);
}

}  // namespace korvel
