#pragma once

#include "core/prelude.h"

namespace brontel {

// How long a screen has to itself before its native advert appears.
inline constexpr double kNativeAdDelay = 0.2;

// Shows the slot to a user whose Vip stat is 0, and hides it from any other.
void OpenNativeAdSlot(Node& slot);

}  // namespace brontel
