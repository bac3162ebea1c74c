#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

constexpr float kGlidePerSample = 1 / (0.015f * kSampleRate);
constexpr float kLimiterRecoveryPerSample = 1 / (0.4f * kSampleRate);

}  // namespace

void Playback::Add(std::shared_ptr<const Channel> channel) {
  const std::scoped_lock lock(mutex);
  const float gain = channel->loop ? 0 : channel->gain.load();  // A loop's first sample need not be silent.
  cursors.push_back({.channel = std::move(channel), .gain = gain});
}

void Playback::Fill(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex);
  for (auto cursor = cursors.begin(); cursor != cursors.end();) {
    cursor = Mix(*cursor, output) ? cursor + 1 : cursors.erase(cursor);
  }
  for (float& sample : output) sample *= outputGain;
  Limit(output);
}

bool Playback::Mix(Cursor& cursor, std::span<float> output) const {
  const Channel& channel = *cursor.channel;
  const bool stopped = channel.stopped;
  if (!channel.waveform->ready) return !stopped;
  const std::vector<float>& samples = channel.waveform->samples;
  const auto length = static_cast<double>(samples.size());
  const bool halting = stopped || paused;
  const float target = halting ? 0 : channel.gain.load();
  for (float& sum : output) {
    cursor.gain += std::clamp(target - cursor.gain, -kGlidePerSample, kGlidePerSample);
    if (halting && cursor.gain == 0) return !stopped;
    const auto index = static_cast<size_t>(cursor.position);
    const float next = samples[index + 1 < samples.size() ? index + 1 : 0];
    sum += cursor.gain * std::lerp(samples[index], next, static_cast<float>(cursor.position - index));
    cursor.position += channel.speed;
    if (cursor.position < length) continue;
    if (!channel.loop) return false;
    cursor.position = std::fmod(cursor.position, length);
  }
  return true;
}

LimiterFigures Playback::Limiter() const { return {.samples = samples, .pulledDown = pulledDown, .deepest = deepest}; }

void Playback::Limit(std::span<float> output) {
  std::uint64_t pulled = 0;
  float lowest = deepest;
  for (float& sample : output) {
    limiterGain = std::min(limiterGain + kLimiterRecoveryPerSample, 1.0f);
    if (std::abs(sample) * limiterGain > kCeiling) limiterGain = kCeiling / std::abs(sample);
    sample *= limiterGain;
    pulled += limiterGain < kLimiterNoticed;
    lowest = std::min(lowest, limiterGain);
  }
  samples += output.size();
  pulledDown += pulled;
  deepest = lowest;
}

}  // namespace engine
