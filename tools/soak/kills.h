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

// The same, but each life goes to a match, the wheel, the shop or a lucky box, and the game kills itself inside the
// transaction of a batch of saves, between two of its writes or before its commit. It must then start with all of the
// batch or none.
void KillInsideSaves(const std::filesystem::path& folder, std::uint64_t seed, int kills, Findings& findings);

}  // namespace soak
