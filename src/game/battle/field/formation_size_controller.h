#pragma once

#include <array>

#include "core/prelude.h"

namespace brontel {

class TroopFormation;

// Fits the two formations to the ground that the camera sees.
class FormationSizeController : public Component {
 public:
  void OnFirstFrame() override { SetFormationSize(); }
  void SetFormationSize();

 private:
  std::array<Ref<TroopFormation>, 2> formations;  // By side.
  Ref<Node> groundRect;
  Ref<Node> cameraRect;
  float topPaddingRatio = 0.14f;
  float bottomPaddingRatio = 0.08f;
  float sidePaddingRatio = 0.08f;
  float gapHeightRatio = 0.05f;

  FIELDS(FormationSizeController, (Component), formations, groundRect, cameraRect, topPaddingRatio, bottomPaddingRatio,
         sidePaddingRatio, gapHeightRatio)
};

}  // namespace brontel
