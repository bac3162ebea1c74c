/*
 * Gives a list of troop references one name, needing only Troop's declaration.
 */
#pragma once

#include <vector>

#include "core/prelude.h"

namespace brontel {

class Troop;

using TroopList = std::vector<Ref<Troop>>;

}  // namespace brontel
