/*
 * Every draw starts as one fraction, taken from the scripted queue while that lasts and otherwise
 * from the generator, and is then scaled to the range asked for. Scripted draws leave the
 * generator's state where it was.
 */
#include "engine/base/random_source.h"

#include <cmath>

#include "engine/world.h"

namespace engine {

double RandomSource::NextFraction() {
  if (!scripted.empty()) {
    const double fraction = scripted.front();
    scripted.pop_front();
    return fraction;
  }
  // SplitMix64, of which the top 53 bits fill a double.
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int RandomSource::Int(int min, int max) {
  if (min >= max) return min;
  // Counted in 64 bits, as the distance between two ints can overflow an int.
  const std::int64_t count = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(NextFraction() * static_cast<double>(count));
  // A scripted 1 would land on `max`: for Int(0, 3) the offset 3 is cut to 2.
  return static_cast<int>(min + std::min(offset, count - 1));
}

float RandomSource::Float(float min, float max) { return std::lerp(min, max, Value()); }

float RandomSource::Value() { return static_cast<float>(NextFraction()); }

Vec2 RandomSource::InsideUnitCircle() {
  // The root spreads points evenly by area; without it they would crowd the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Float(0, 360));
}

void RandomSource::Script(std::initializer_list<double> fractions) { scripted.insert(scripted.end(), fractions); }

RandomSource& Chance() { return World::Current().random; }

}  // namespace engine
