/*
 * Has the scene's advert switch run its check, then completes 0.2 seconds later.
 */
#include "game/model/boot/ads_boot_step.h"

#include "engine/tween/tweens.h"

namespace brontel {

void AdsBootStep::OnStep() {
  constexpr float kSettleSeconds = 0.2f;
  FindInScene<AdvertSwitch>()->CheckVip(true);
  tween::After(this, kSettleSeconds, [this] { Complete(); });
}

}  // namespace brontel
