#include "app/game.h"

#include "core/classes.h"
#include "engine/scene/scene.h"
#include "platform/save/save_store.h"
#include "platform/settings.h"

namespace korvel {

std::unique_ptr<engine::World> StartGame(const GameOptions& options) {
  RegisterCoreClasses();
  std::filesystem::create_directories(options.world.dataFolder);
  auto world = std::make_unique<engine::World>(options.world);
  if (!options.backend.empty()) platform::Settings::Ins().backendUrl = options.backend;
  // Takes the save folder, so that a second copy of the game stops here.
  platform::SaveStore::Ins();
  world->GetScene().Load("boot");
  return world;
}

}  // namespace korvel
