#pragma once

#include "engine/controls/button.h"
#include "monetisation/purchases/iap_manager.h"

namespace korvel {

// Makes the button on its node restore earlier purchases.
class UIIAPRestore : public Component {
 public:
  void OnAttached() override {
    GetNode().Get<Button>()->onClick.Add(this, [] { IAPManager::Ins()->RestoreTransaction(); });
  }

  FIELDS(UIIAPRestore, (Component))
};

}  // namespace korvel
