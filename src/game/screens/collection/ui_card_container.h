#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "game/model/config/troop_class.h"

namespace brontel {

// A troop as just a name and a level. In equip mode, a click on an equipped one gives up its place in the deck.
class UICardContainer : public Component {
 public:
  void SetTroop(const std::string& name, int level, TroopClass troopClass, bool isEquiped);

 private:
  Ref<Label> troopName;
  Ref<Label> troopLevel;
  Ref<Button> cardButton;

  FIELDS(UICardContainer, (Component), troopName, troopLevel, cardButton)
};

}  // namespace brontel
