#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "soak/findings.h"

namespace soak {

struct DamageOptions {
  int flips = 20;
  // A regular expression that picks trials by their names, such as "killed/saves.sqlite-wal removed".
  std::string only;
};

// Plays a match, and takes the save folder as a quit leaves it and as a kill does. Each file in turn is then removed,
// emptied, cut in half, and has a bit flipped at many places. The game must start with all its progress every time.
void DamageEachFile(const std::filesystem::path& folder, std::uint64_t seed, const DamageOptions& options,
                    Findings& findings);

// Starts the game on a full disk, and fills the disk under a running one. It must say so, and lose nothing.
void FillTheDisk(const std::filesystem::path& folder, std::uint64_t seed, Findings& findings);

}  // namespace soak
