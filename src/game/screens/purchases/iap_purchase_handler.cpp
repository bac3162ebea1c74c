/*
 * Takes the screen through a purchase: the cover goes up at the beginning and comes down on
 * completion or failure. Collecting is forbidden in OnPurchaseBegin and allowed again in
 * OnPurchaseFailed or OnPurchased, and after a success NotifyAll waits for the outcome popup to
 * hide. A restore uses the same cover and outcome popup, but leaves the permission to collect
 * alone.
 */
#include "game/screens/purchases/iap_purchase_handler.h"

#include "game/model/lobby/iap_event_message.h"
#include "game/screens/purchases/iap_notification_popup.h"
#include "game/screens/purchases/processing_system_popup.h"
#include "ui/collect/collecting_manager.h"

namespace brontel {

namespace {

// The outcome must come last, or HideAll would take it away with the other popups.
void ShowRestoreOutcome(bool isSuccess) {
  ProcessingSystemPopup::Dismiss();
  Popups::HideAll();
  IAPNotificationPopup::Show(isSuccess, true);
}

}  // namespace

void IAPPurchaseHandler::OnPurchaseBegin() {
  CollectingManager::Ins()->SetAllowCollect(false);
  ProcessingSystemPopup::Show();
}

void IAPPurchaseHandler::OnPurchaseCompleted(const Product& product, const PurchaseEvent*) {
  // The cover has no way out of its own, so it goes whatever happens here.
  Guarded("A completed purchase", [&] { (*IAPRewardsData::OnProductPurchased)(product); });
  ProcessingSystemPopup::Dismiss();
  (*IAPEventMessage::OnHideIAPPopup)();
}

void IAPPurchaseHandler::OnPurchaseFailed(const Product&, PurchaseFailureReason) {
  ProcessingSystemPopup::Dismiss();
  // Takes back the ban set in OnPurchaseBegin, which would otherwise outlast the failed purchase.
  CollectingManager::Ins()->SetAllowCollect(true);
  IAPNotificationPopup::Show(false, false);
}

void IAPPurchaseHandler::OnRestorePurchaseBegin() { ProcessingSystemPopup::Show(); }

void IAPPurchaseHandler::OnRestorePurchaseSuccess(int) { ShowRestoreOutcome(true); }

void IAPPurchaseHandler::OnRestorePurchaseFailed() { ShowRestoreOutcome(false); }

void IAPRewardsData::OnPurchased(const Product& product) {
  // Collecting is allowed again before OnPurchaseDone is raised and before the outcome is shown.
  CollectingManager::Ins()->SetAllowCollect(true);
  (*IAPEventMessage::OnPurchaseDone)(product.definition.id);
  IAPNotificationPopup::Show(true, false)->onHide = [] { CollectingManager::Ins()->NotifyAll(); };
}

}  // namespace brontel
