/*
 * Independent helpers for durations, angles, hashes and random numbers. Only the random numbers
 * keep state, world-local words and a seeded flag: the first draw fills the words from Chance(),
 * and every draw then moves them one step on.
 */
#include "core/helper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/cipher.h"
#include "core/prelude.h"
#include "core/text/ascii.h"
#include "core/text/duration_format.h"

namespace korvel::Helper {
namespace {

const WorldLocal<XorshiftWords> words;
const WorldLocal<bool> hasSetRandSeed;

int32_t SeedBelow(int32_t bound) { return Chance().Int(INT32_MIN, bound); }

}  // namespace

std::string ToHourFormat(double seconds) {
  constexpr double kHour = 60 * 60;
  if (seconds >= 24 * kHour) return FormatDuration(seconds, R"(d\d\ hh\:mm\:ss)");
  return FormatDuration(seconds, seconds >= kHour ? R"(hh\:mm\:ss)" : R"(mm\:ss)");
}

float Rotate2D(Vec2 start, Vec2 end) {
  const Vec2 direction = Normalized(start - end);
  // The angle from atan2 starts at the x axis, so 90 is taken off for the up axis: with start
  // straight above end, 90 - 90 gives 0.
  return glm::degrees(std::atan2(direction.y, direction.x)) - 90;
}

std::string GenerateSHA256(std::string_view name) {
  LogInfo("Generating SHA256 hash");
  std::string hash = backend::Sha256Hex(name);
  std::ranges::transform(hash, hash.begin(), ascii::ToUpper);
  return hash;
}

XorshiftWords& RandomWords() { return *words; }

int32_t GetARandomNumber() {
  // Braced values are evaluated from left to right, so the four seeds are drawn in a fixed order.
  if (!std::exchange(*hasSetRandSeed, true)) {
    *words = {SeedBelow(INT32_MAX), SeedBelow(213214454), SeedBelow(131313212), SeedBelow(65014874)};
  }
  const auto [x, y, z, w] = *words;
  // The words are signed, so the right shifts below copy the sign bit; unsigned words would give
  // another sequence.
  const int32_t t = x ^ static_cast<int32_t>(static_cast<uint32_t>(x) << 11);
  *words = {y, z, w, w ^ (w >> 19) ^ t ^ (t >> 8)};
  return words->Randw;
}

}  // namespace korvel::Helper
