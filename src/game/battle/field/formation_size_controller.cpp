/*
 * Derives the cell size and lower edge of both sides' formations from the camera's view, then
 * initializes them.
 */
#include "game/battle/field/formation_size_controller.h"

#include "engine/draw/camera.h"
#include "game/battle/round/troop_formation.h"
#include "game/battle/sides.h"

namespace brontel {
namespace {

constexpr float kRowsPerSide = 10;
constexpr float kColumns = 12;

}  // namespace

void FormationSizeController::SetFormationSize() {
  const float viewHeight = 2 * Ref(Camera::Main())->orthographicSize;
  const Vec2 ground = Vec2(viewHeight * Camera::Aspect(), viewHeight) * groundRect->Size() / cameraRect->Size();
  // For a ground 20 high with the default ratios: 20 * 0.78 * 0.95 / 20 = 0.741 per cell.
  const float cellHeight =
      ground.y * (1 - topPaddingRatio - bottomPaddingRatio) * (1 - gapHeightRatio) / (2 * kRowsPerSide);
  const float middle = groundRect->Position().y;

  formations[kUserSide]->minY = middle - ground.y * (0.5f - bottomPaddingRatio);
  // Rows are measured down from the top padding here, so the gap stays in the middle between the
  // sides.
  formations[kOpponentSide]->minY = middle + ground.y * (0.5f - topPaddingRatio) - kRowsPerSide * cellHeight;
  for (const Ref<TroopFormation>& formation : formations) {
    formation->cellHeight = cellHeight;
    formation->cellWidth = ground.x * (1 - 2 * sidePaddingRatio) / kColumns;
    formation->Init();
  }
}

}  // namespace brontel
