#pragma once

#include <filesystem>

#include "backend/http.h"

// What the host publishes by putting files in the data folder. They are read anew for each request.
namespace backend {

struct Call;

// remote_config.yaml, a map of keys to values: {"entries": {"key": "value"}}.
HttpResponse ServeRemoteConfig(const std::filesystem::path& dataFolder, const Call& call);

// "game-selections" is promotions/games.json, a list of games; "pictures/NAME.png" is promotions/NAME.png.
HttpResponse ServePromotions(const std::filesystem::path& dataFolder, const Call& call);

}  // namespace backend
