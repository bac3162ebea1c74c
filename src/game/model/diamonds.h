#pragma once

#include "core/prelude.h"
#include "economy/wallet/currency.h"

namespace brontel {

// The currency that matches pay and upgrades cost.
Currency& Diamonds();

}  // namespace brontel
