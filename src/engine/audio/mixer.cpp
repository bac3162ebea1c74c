/*
 * Keeps a volume and a bus gain for each group in two tables with the same fixed keys, so that one
 * HasParameter test guards a lookup in either, and joins them into one linear factor.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <map>

#include "engine/world_local.h"

namespace engine::Mixer {
namespace {

struct Parameters {
  std::map<std::string_view, float> decibels{{kMusic, 0}, {kSfx, 0}, {kIngameSfx, 0}};
  std::map<std::string_view, float> busDecibels{{kMusic, 0}, {kSfx, 0}, {kIngameSfx, 0}};
};

WorldLocal<Parameters> parameters;

}  // namespace

bool HasParameter(std::string_view parameter) { return parameters->decibels.contains(parameter); }

float Volume(std::string_view parameter) { return HasParameter(parameter) ? parameters->decibels.at(parameter) : 0; }

void SetVolume(std::string_view parameter, float decibels) {
  if (HasParameter(parameter)) parameters->decibels.at(parameter) = decibels;
}

float BusGain(std::string_view group) { return HasParameter(group) ? parameters->busDecibels.at(group) : 0; }

void SetBusGain(std::string_view group, float decibels) {
  if (HasParameter(group)) parameters->busDecibels.at(group) = decibels;
}

float Gain(std::string_view group) {
  const float decibels = Volume(group);
  // The volume alone is tested for silence; above it the decibels add, so -26 and 6 give 10^-1, or
  // 0.1.
  const float own = decibels > kSilence ? std::pow(10.0f, (decibels + BusGain(group)) / 20) : 0;
  // One level deep: 0.5 times 0.5 gives 0.25.
  return group == kIngameSfx ? own * Gain(kSfx) : own;
}

}  // namespace engine::Mixer
