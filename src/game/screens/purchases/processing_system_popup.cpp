/*
 * Keeps a single cover in Ins, which Show reuses, Dismiss hides if it is there, and OnHide clears
 * so that the next Show makes a new one.
 */
#include "game/screens/purchases/processing_system_popup.h"

namespace brontel {

Ref<ProcessingSystemPopup> ProcessingSystemPopup::Show() {
  if (*Ins) {
    // It may be on its way out.
    (*Ins)->GetPopup().Show();
  } else {
    *Ins = BasePopup::Show<ProcessingSystemPopup>("ProcessingSystemPopup", PopupShowMethod::NO_QUEUE);
  }
  return *Ins;
}

void ProcessingSystemPopup::Dismiss() {
  if (*Ins) (*Ins)->Hide();
}

void ProcessingSystemPopup::OnHide() {
  *Ins = nullptr;
  BasePopup::OnHide();
}

}  // namespace brontel
