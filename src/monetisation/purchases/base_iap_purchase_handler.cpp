/*
 * Ties a listener's registration to its enabled state; the test in OnDisabled covers a manager
 * that has already gone.
 */
#include "monetisation/purchases/base_iap_purchase_handler.h"

#include "monetisation/purchases/iap_manager.h"

namespace korvel {

void BaseIAPPurchaseHandler::OnEnabled() { IAPManager::Ins()->AddListener(this); }

void BaseIAPPurchaseHandler::OnDisabled() {
  if (const Ref<IAPManager> manager = IAPManager::Ins()) manager->RemoveListener(this);
}

}  // namespace korvel
