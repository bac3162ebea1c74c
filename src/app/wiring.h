#pragma once

namespace korvel {

// Connects the hooks and events by which lower folders call upward, in the current world. Once for each world.
void WireFolders();

}  // namespace korvel
