#pragma once

#include "game/screens/collection/ui_troop_card.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Shows off an upgraded card, and then brings the upgrade popup back.
class UIUpgradeTroopSuccessful : public BasePopup {
 public:
  void SetTroop(const TroopsConfig::TroopConfig& troopConfig, int troopLevel);

  void OnHide() override;

 private:
  Ref<UITroopCard> uiTroopCard;

  FIELDS(UIUpgradeTroopSuccessful, (BasePopup), uiTroopCard)
};

}  // namespace brontel
