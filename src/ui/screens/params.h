#pragma once

#include <any>
#include <vector>

namespace korvel {

// What an opener hands to a popup, drawer, toast or tooltip.
using Params = std::vector<std::any>;

}  // namespace korvel
