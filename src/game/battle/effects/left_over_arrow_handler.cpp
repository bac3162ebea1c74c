/*
 * Sets a pooled arrow at a spot and shrinks it to nothing, keeping its cell taken until then, so
 * that a second arrow for that cell is dropped.
 */
#include "game/battle/effects/left_over_arrow_handler.h"

#include "core/pool_system.h"
#include "engine/tween/tweens.h"

namespace brontel {
namespace {

constexpr float kFadeDelay = 0.5f;

}  // namespace

void LeftOverArrowHandler::Init(Vec2 position, int sideId) {
  // With a cell size of 2, the position (3, -1) falls in cell (1, -1).
  const Utils::Cell cell = Utils::Quantize(position, 1 / cellSize);
  if (!occupiedCells.insert(cell).second) return;
  Node& arrow = *PoolSystem::RequireObject(templates.at(sideId));
  arrow.SetPosition(position);
  arrow.SetUniformScale(1);
  tween::Scale(arrow, 0, fadeDuration)
      .SetEase(Ease::InQuad)
      .SetDelay(kFadeDelay)
      .OwnedBy(this)
      .OnComplete([this, &arrow, cell] {
        arrow.SetActive(false);
        occupiedCells.erase(cell);
      });
}

}  // namespace brontel
