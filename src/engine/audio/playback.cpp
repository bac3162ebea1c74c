#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

constexpr float kGlidePerSample = 1 / (0.015f * kSampleRate);
constexpr float kLimiterRecoveryPerSample = 1 / (0.4f * kSampleRate);
constexpr float kCrowdRatio = 4;
constexpr float kCrowdReleaseSeconds = 0.15f;

}  // namespace

bool Playback::Cursor::Stopped() const {
  return std::ranges::all_of(channels, [](const auto& channel) { return channel->stopped.load(); });
}

// Copies that start on one sample add up in step, as much as their gains together; heard in a crowd they add as
// unrelated sounds do, by power.
float Playback::Cursor::TargetGain() const {
  float power = 0, loudest = 0;
  for (const auto& channel : channels) {
    if (channel->stopped) continue;
    const float gain = channel->gain;
    power += gain * gain;
    loudest = std::max(loudest, gain);
  }
  return std::min(std::sqrt(power), kMostCopiesGain * loudest);
}

void Playback::Add(std::shared_ptr<const Channel> channel) {
  const std::scoped_lock lock(mutex);
  const auto copy = std::ranges::find_if(cursors, [&](const Cursor& cursor) {
    const Channel& first = *cursor.channels.front();
    return !cursor.started && first.waveform == channel->waveform && first.loop == channel->loop &&
           first.crowd == channel->crowd;
  });
  if (copy != cursors.end()) {
    copy->channels.push_back(std::move(channel));
    if (!copy->channels.front()->loop) copy->gain = copy->TargetGain();
    return;
  }
  const float gain = channel->loop ? 0 : channel->gain.load();  // A loop's first sample need not be silent.
  cursors.push_back({.channels = {std::move(channel)}, .gain = gain});
}

void Playback::Fill(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex);
  crowd.assign(output.size(), 0.0f);
  for (auto cursor = cursors.begin(); cursor != cursors.end();) {
    const bool inCrowd = cursor->channels.front()->crowd;
    cursor = Mix(*cursor, inCrowd ? std::span(crowd) : output) ? cursor + 1 : cursors.erase(cursor);
  }
  PressCrowd(output);
  for (float& sample : output) sample *= outputGain;
  Limit(output);
}

// Follows the crowd's peaks a little ahead, so that its gain is down before a peak is heard, and lets go slowly; then
// adds the crowd to the rest. The crowd is heard kCrowdLookAhead samples late.
void Playback::PressCrowd(std::span<float> output) {
  static const float attack = 1 - std::exp(-7.0f / kCrowdLookAhead);  // All but a thousandth of the way.
  static const float letGo = std::exp(-1 / (kCrowdReleaseSeconds * kSampleRate));
  const float threshold = kCrowdThreshold * crowdVolume;
  for (size_t i = 0; i < output.size(); ++i) {
    crowdLevel = std::max(std::abs(crowd[i]), crowdLevel * letGo);
    const float wanted = crowdLevel > threshold ? std::pow(crowdLevel / threshold, 1 / kCrowdRatio - 1) : 1.0f;
    crowdGain = wanted < crowdGain ? crowdGain + attack * (wanted - crowdGain) : wanted;
    float& delayed = crowdDelay[crowdDelayAt];
    output[i] += delayed * crowdGain;
    delayed = crowd[i];
    crowdDelayAt = (crowdDelayAt + 1) % crowdDelay.size();
  }
}

bool Playback::Mix(Cursor& cursor, std::span<float> output) const {
  const Channel& channel = *cursor.channels.front();
  const bool stopped = cursor.Stopped();
  if (!channel.waveform->ready) return !stopped;
  cursor.started = true;
  const std::vector<float>& samples = channel.waveform->samples;
  const auto length = static_cast<double>(samples.size());
  const bool halting = stopped || paused;
  const float target = halting ? 0 : cursor.TargetGain();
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

LimiterFigures Playback::Limiter() const {
  return {.samples = samples, .pulledDown = pulledDown, .pulledDeep = pulledDeep, .deepest = deepest};
}

void Playback::Limit(std::span<float> output) {
  std::uint64_t pulled = 0, pulledFar = 0;
  float lowest = deepest;
  for (float& sample : output) {
    limiterGain = std::min(limiterGain + kLimiterRecoveryPerSample, 1.0f);
    if (std::abs(sample) * limiterGain > kCeiling) limiterGain = kCeiling / std::abs(sample);
    sample *= limiterGain;
    pulled += limiterGain < kLimiterNoticed;
    pulledFar += limiterGain < kLimiterDeep;
    lowest = std::min(lowest, limiterGain);
  }
  samples += output.size();
  pulledDown += pulled;
  pulledDeep += pulledFar;
  deepest = lowest;
}

}  // namespace engine
