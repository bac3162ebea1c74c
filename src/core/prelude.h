#pragma once

#include "engine/engine.h"

// The framework speaks the engine's language, and the game speaks both.
namespace korvel {
using namespace engine;
}
namespace brontel {
using namespace korvel;
}
