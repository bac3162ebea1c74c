#include "app/game.h"

#include "app/boot/launch_profile.h"
#include "app/classes.h"
#include "app/wiring.h"
#include "content/config/global_config.h"
#include "platform/save/save_store.h"
#include "platform/settings.h"

namespace korvel {

std::unique_ptr<World> StartGame(const GameOptions& options) {
  RegisterAppClasses();
  auto world = std::make_unique<World>(options.world);
  if (!options.backend.empty()) platform::Settings::Ins().backendUrl = options.backend;
  // Takes the save folder, so that a second copy of the game stops here.
  platform::SaveStore::Ins();

  if (!options.profile.empty()) ChooseLaunchProfile(options.profile);
  // Ahead of the boot loader, because a component may ask for a record as soon as it is attached.
  GlobalConfig::SelectAuthoredProfile();
  WireFolders();
  world->GetScene().Load("boot");
  return world;
}

}  // namespace korvel
