#pragma once

#include <functional>

namespace korvel {

// Runs the game and gives the process's exit status. When it throws, as a launch does on a mistake in settings.yaml,
// the message goes to standard error and, for a player who started the game from the desktop, to a message box.
int Launch(const std::function<void()>& play);

}  // namespace korvel
