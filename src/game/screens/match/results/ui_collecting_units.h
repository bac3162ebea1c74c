#pragma once

#include <vector>

#include "game/model/lobby/unit_collecting_manager.h"

namespace brontel {

// Icons that scatter around one place of the screen and then fly to another.
class UICollectingUnits : public Component, public CollectingEffect {
 public:
  // One icon for each unit, gained or lost, up to a limit. Takes over the icons of a flight that is still going.
  void ShowCollectingUnitAnimation(int amount) override;

 private:
  void Fly(Node& unit, float delay) const;

  Template unitTemplate;
  float randomRadius = 0;
  // Fractions of the screen, from its centre.
  float targetX = 0;
  float targetY = 0;
  float originX = 0;
  float originY = 0;
  int numOfUnits = 0;
  float moveToTargetInterval = 1;
  std::vector<Ref<Node>> units;

  FIELDS(UICollectingUnits, (Component), unitTemplate, randomRadius, targetX, targetY, originX, originY, numOfUnits,
         moveToTargetInterval)
};

}  // namespace brontel
