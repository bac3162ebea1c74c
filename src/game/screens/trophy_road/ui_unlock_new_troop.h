#pragma once

#include "engine/draw/label.h"
#include "game/screens/collection/ui_troop_card.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// Presents a new troop. Closing it leads to the collection, where the troop is then unlocked.
class UIUnlockNewTroop : public BasePopup {
 public:
  void SetTroop(const TroopsConfig::TroopConfig& troopConfig);

  void OnHide() override;

 private:
  Task<> UnlockInCollection(TroopClass troopClass);

  Ref<UITroopCard> uiTroopCard;
  Ref<Label> roleText;

  FIELDS(UIUnlockNewTroop, (BasePopup), uiTroopCard, roleText)
};

}  // namespace brontel
