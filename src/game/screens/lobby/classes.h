#pragma once

namespace brontel {

// The lobby's frame and all that it opens, and the widgets that other screens share with it.
void RegisterLobbyClasses();

}  // namespace brontel
