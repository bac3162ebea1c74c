#pragma once

#include <cstdint>
#include <filesystem>

#include "soak/findings.h"

namespace soak {

// Plays one game in a row of child processes, and ends each with SIGKILL within `longestLife` seconds of game time,
// or every fourth around the rewards of a match.
// Every next start must reach the lobby, with each part of the progress as it was at some moment of the last two
// seconds. The caller must have no other thread, and so no running game.
void KillAtRandom(const std::filesystem::path& folder, std::uint64_t seed, int kills, float longestLife,
                  Findings& findings);

}  // namespace soak
