#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/random_source.h"
#include "soak/findings.h"
#include "soak/session.h"

namespace soak {

// A player with no plan.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random(seed) {}

  // A tap, a drag, a key, some typing, a wait, a short pause, or a cut in the network or its end.
  void Act(Session& game);

 private:
  engine::Vec2 AnyPoint();
  void TapAnyControl();

  engine::RandomSource random;
};

// Lets a monkey play a new game for so many seconds, with days away and restarts besides. Every few minutes the
// player must find the lobby and start a match. Only requests that fail while the network is down may log an error.
void PlayAtRandom(const std::filesystem::path& folder, std::uint64_t seed, double seconds, Findings& findings);

}  // namespace soak
