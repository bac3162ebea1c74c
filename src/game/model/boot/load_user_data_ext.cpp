/*
 * Instantiates the core system's template, then completes the step 0.2 seconds later.
 */
#include "game/model/boot/load_user_data_ext.h"

#include "engine/tween/tweens.h"

namespace brontel {

void LoadUserDataExt::OnStep() {
  constexpr float kSettleSeconds = 0.2f;
  ObjCoreSystem.Instantiate();
  tween::After(this, kSettleSeconds, [this] { Complete(); });
}

}  // namespace brontel
