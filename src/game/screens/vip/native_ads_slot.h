#pragma once

#include "core/prelude.h"

namespace brontel {

// Hides the slot, and a moment later shows it if the player's Vip stat is 0. The routine belongs to the screen.
Routine RevealNativeAdsSlot(const Component& screen, Ref<Node> slot);

}  // namespace brontel
