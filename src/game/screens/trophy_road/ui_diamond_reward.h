#pragma once

#include "engine/controls/button.h"
#include "ui/player/ui_currency.h"

namespace brontel {

// The lobby's diamond counter. It also pays pending diamonds into the wallet.
class UIDiamondReward : public UICurrency {
 public:
  void UpdateUI() override;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void CheckAddValue() const;
  void AddValueChain() const;
  static void NavigateToShop();

  Ref<Button> addBtn;

  FIELDS(UIDiamondReward, (UICurrency), addBtn)
};

}  // namespace brontel
