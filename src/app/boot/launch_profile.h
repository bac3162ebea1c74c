#pragma once

#include <string_view>

#include "core/prelude.h"

namespace korvel {

// Makes the profile of that name the one to launch with. Throws std::invalid_argument if there is none.
void ChooseLaunchProfile(std::string_view name);

// Selects the configured profile, and sets the log and the display by it.
void ApplyLaunchProfile();

// Lowers the display's resolution to the configured density.
Task<> ScaleResolution();

}  // namespace korvel
