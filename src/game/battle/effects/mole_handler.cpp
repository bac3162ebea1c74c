/*
 * Drops a puff of sand into a cell that has none; the puff shrinks away, frees the cell and
 * switches itself off.
 */
#include "game/battle/effects/mole_handler.h"

#include "core/pool_system.h"
#include "engine/tween/tweens.h"

namespace brontel {

void MoleHandler::Init(Vec2 position) {
  const Utils::Cell cell = Utils::Quantize(position, 1 / cellSize);
  if (!occupiedCells.insert(cell).second) return;
  Sand& sand = *PoolSystem::RequireObject<Sand>(sandTemplate);
  sand.GetNode().SetPosition(position);
  sand.Init(cell);
}

Routine Sand::Init(Utils::Cell cell) {
  GetNode().SetUniformScale(1);
  co_await tween::Scale(GetNode(), 0, duration).SetEase(Ease::InQuart);
  // Without this the cell would refuse later puffs.
  MoleHandler::Ins()->occupiedCells.erase(cell);
  GetNode().SetActive(false);
}

}  // namespace brontel
