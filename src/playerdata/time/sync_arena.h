#pragma once

#include <optional>

#include "core/prelude.h"

namespace korvel {

struct ArenaInfo {
  int season = 0;
  DateTime nextSeasonTime;  // Local.
};

namespace SyncArena {

// None when the answer is incomplete; a failed call fails the task.
Task<std::optional<ArenaInfo>> GetArena();

}  // namespace SyncArena
}  // namespace korvel
