#pragma once

#include "engine/controls/button.h"
#include "monetisation/purchases/iap_manager.h"

namespace korvel {

// Makes the button restore earlier purchases. Where the store cannot restore, its node, with the button, is hidden.
class UIIAPRestore : public Component {
 public:
  void OnAttached() override {
    if (!IAPManager::CanRestore()) return GetNode().SetActive(false);
    button->onClick.Add(this, [] { IAPManager::Ins()->RestoreTransaction(); });
  }

  Ref<Button> button;

  FIELDS(UIIAPRestore, (Component), button)
};

}  // namespace korvel
