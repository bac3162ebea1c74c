#pragma once

#include <memory>
#include <string>

#include "engine/world.h"

namespace korvel {

struct GameOptions {
  engine::WorldOptions world;
  // The address of a running brontel-server; empty for the embedded back end.
  std::string backend;
  // The name of an authored profile; empty for the usual one.
  std::string profile;
};

// Makes a world and starts the game in it, up to its first frame. The window and the driver both begin here.
// Throws when an authored file is broken.
std::unique_ptr<engine::World> StartGame(const GameOptions& options);

}  // namespace korvel
