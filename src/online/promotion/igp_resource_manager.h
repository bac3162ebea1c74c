#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/draw/sprite.h"
#include "online/promotion/igp_game_info.h"

// Downloads the pictures of promoted games, one download at a time for each, and keeps them in the save store.
namespace korvel::IGPResourceManager {

enum class PictureKind { Image, Icon };

// From the store, whatever the record's age, or else from the network. None if it cannot be had.
Task<Sprite> LoadTextureAsync(const IGPGameInfo& gameInfo, PictureKind kind);
// Whether there is a record less than seven days old. An older one is deleted.
bool IsAvailableCached(const IGPGameInfo& gameInfo, PictureKind kind);

// Only http and https addresses are fetched or opened, since the service chooses them.
bool IsWebAddress(std::string_view url);

}  // namespace korvel::IGPResourceManager
