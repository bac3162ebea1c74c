#pragma once

#include "engine/draw/picture.h"

namespace engine {

// Draws the current world as the window would show it at that width. It needs no display.
Picture TakeSnapshot(int width = 540);

}  // namespace engine
