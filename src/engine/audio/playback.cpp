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

bool Playback::Voice::Stopped() const {
  return std::ranges::all_of(channels, [](const auto& channel) { return channel->stopped.load(); });
}

// Copies that start on one sample at one pitch add up in step, as much as their gains together; heard in a crowd they
// add as unrelated sounds do, by power.
float Playback::Voice::Power() const {
  float power = 0;
  for (const auto& channel : channels) {
    if (channel->stopped) continue;
    const float gain = channel->gain;
    power += gain * gain;
  }
  return power;
}

float Playback::Voice::Loudest() const {
  float loudest = 0;
  for (const auto& channel : channels) {
    if (!channel->stopped) loudest = std::max(loudest, channel->gain.load());
  }
  return loudest;
}

// What each voice's gain is multiplied by, so that voices at nearby pitches, in step at their start, add up to no
// more than kMostCopiesGain times the loudest copy.
float Playback::Cursor::Share() const {
  float together = 0, loudest = 0;
  for (const Voice& voice : voices) {
    together += std::sqrt(voice.Power());
    loudest = std::max(loudest, voice.Loudest());
  }
  return together > kMostCopiesGain * loudest ? kMostCopiesGain * loudest / together : 1;
}

void Playback::Cursor::Join(std::shared_ptr<const Channel> channel) {
  const auto near = std::ranges::find_if(voices, [&](const Voice& voice) {
    return std::abs(12 * std::log2(channel->speed / voice.channels.front()->speed)) < kPitchSpread;
  });
  if (near != voices.end()) {
    near->channels.push_back(std::move(channel));
  } else {
    voices.push_back({.channels = {std::move(channel)}});
  }
  if (First().loop) return;  // A loop's first sample need not be silent, so it glides in.
  const float share = Share();
  for (Voice& voice : voices) voice.gain = share * std::sqrt(voice.Power());
}

void Playback::Add(std::shared_ptr<const Channel> channel) {
  const std::scoped_lock lock(mutex);
  auto copy = std::ranges::find_if(cursors, [&](const Cursor& cursor) {
    const Channel& first = cursor.First();
    return !cursor.started && first.waveform == channel->waveform && first.loop == channel->loop &&
           first.crowd == channel->crowd;
  });
  if (copy == cursors.end()) copy = cursors.insert(cursors.end(), Cursor{});
  copy->Join(std::move(channel));
}

void Playback::Fill(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex);
  crowd.assign(output.size(), 0.0f);
  for (auto cursor = cursors.begin(); cursor != cursors.end();) {
    const bool inCrowd = cursor->First().crowd;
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
  if (!cursor.First().waveform->ready) {
    std::erase_if(cursor.voices, [](const Voice& voice) { return voice.Stopped(); });
    return !cursor.voices.empty();
  }
  cursor.started = true;
  const float share = cursor.Share();
  // A voice that is over still counts in the share until they all are, so that the low voices, which last longest,
  // do not swell at their end.
  bool sounding = false;
  for (Voice& voice : cursor.voices) {
    if (voice.over) continue;
    const float target = voice.Stopped() || paused ? 0 : share * std::sqrt(voice.Power());
    voice.over = !Mix(voice, target, output);
    sounding |= !voice.over;
  }
  return sounding;
}

bool Playback::Mix(Voice& voice, float target, std::span<float> output) const {
  const Channel& channel = *voice.channels.front();
  const bool stopped = voice.Stopped();
  const bool halting = stopped || paused;
  const std::vector<float>& samples = channel.waveform->samples;
  const auto length = static_cast<double>(samples.size());
  for (float& sum : output) {
    voice.gain += std::clamp(target - voice.gain, -kGlidePerSample, kGlidePerSample);
    if (halting && voice.gain == 0) return !stopped;
    const auto index = static_cast<size_t>(voice.position);
    const float next = samples[index + 1 < samples.size() ? index + 1 : 0];
    sum += voice.gain * std::lerp(samples[index], next, static_cast<float>(voice.position - index));
    voice.position += channel.speed;
    if (voice.position < length) continue;
    if (!channel.loop) return false;
    voice.position = std::fmod(voice.position, length);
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
