/*
 * Creates popups by name and shows them at once, through the queue, or once the queue has run
 * empty. The openers share Create and Present, and those with parameters set them in between, so
 * that they are in place before showing starts.
 */
#include "ui/screens/base_popup.h"

namespace korvel {
namespace {

void ShowOnceQueueIsEmpty(Popup& popup) {
  Popups::OnQueueUpdated().Add(&popup, [&popup] {
    if (Popups::QueueCount() > 0) return;
    // Taken off before Show, so that a queue update caused by Show cannot run this handler again.
    Popups::OnQueueUpdated().RemoveAllOf(&popup);
    Popups::Show(popup, true);
  });
}

Ref<Popup> Present(Popup& popup, PopupShowMethod method) {
  // If nothing is queued, QUEUE_EMPTY acts like QUEUE and the popup goes in right away.
  if (method == PopupShowMethod::QUEUE_EMPTY && Popups::QueueCount() > 0) {
    ShowOnceQueueIsEmpty(popup);
  } else {
    Popups::Show(popup, method != PopupShowMethod::NO_QUEUE);
  }
  return popup;
}

}  // namespace

Ref<Popup> BasePopup::Show(const std::string& name, PopupShowMethod method) {
  return Present(Create("Popup", name), method);
}

Ref<Popup> BasePopup::ShowWithParams(const std::string& name, const Params& parameters) {
  return ShowWithParamsAndMethod(name, PopupShowMethod::QUEUE, parameters);
}

Ref<Popup> BasePopup::ShowWithParamsAndMethod(const std::string& name, PopupShowMethod method,
                                              const Params& parameters) {
  Popup& popup = Create("Popup", name);
  popup.GetNode().Get<BasePopup>()->SetParams(parameters);
  return Present(popup, method);
}

void BasePopup::OnAttached() {
  Popup& popup = GetPopup();
  popup.onShowStarted.Add(this, &BasePopup::OnShow);
  popup.onShowFinished.Add(this, &BasePopup::OnShowDone);
  popup.onHideStarted.Add(this, &BasePopup::OnWillHide);
  popup.onHideFinished.Add(this, &BasePopup::OnHide);
}

}  // namespace korvel
