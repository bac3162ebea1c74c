#pragma once

#include "core/prelude.h"
#include "game/model/config/troops_config.h"

namespace brontel {

// Shows one troop's picture under its node: the moving figure, if the picture has one.
class UITroopContainer : public Component {
 public:
  void SetTroop(const TroopsConfig::TroopConfig& config);
  // Null before the first troop.
  const TroopsConfig::TroopConfig* GetTroop() const { return troopConfig; }

 private:
  // Keeps to the picture, as a card does.
  bool still = false;
  const TroopsConfig::TroopConfig* troopConfig = nullptr;
  Ref<Node> picture;

  FIELDS(UITroopContainer, (Component), still)
};

}  // namespace brontel
