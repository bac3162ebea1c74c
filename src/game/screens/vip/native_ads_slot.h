#pragma once

#include "core/prelude.h"

namespace brontel {

// For a popup that has finished showing: switches its advert slot on a moment later, unless the player is a Vip.
void RevealNativeAdsSlot(Node& slot);

}  // namespace brontel
