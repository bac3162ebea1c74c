#pragma once

#include <array>
#include <set>

#include "core/singleton_component.h"
#include "game/battle/field/battle_math.h"

namespace brontel {

// Leaves spent arrows in the ground for a while, one to a cell.
class LeftOverArrowHandler final : public SingletonComponent<LeftOverArrowHandler> {
 public:
  void Init(Vec2 position, int sideId);

 private:
  std::array<Template, 2> templates;  // By side.
  float fadeDuration = 3;
  float cellSize = 1;
  std::set<Utils::Cell> occupiedCells;

  FIELDS(LeftOverArrowHandler, (SingletonComponent), templates, fadeDuration, cellSize)
};

}  // namespace brontel
