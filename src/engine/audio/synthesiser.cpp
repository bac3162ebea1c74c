#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <random>

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kDecaySteepness = 4.6f;  // Leaves 1% of the fall at the end of the decay.
constexpr float kPulseWidth = 0.25f;
constexpr float kCompressorRatio = 4;
constexpr size_t kCompressorLookAhead = kSampleRate / 1000;  // Its attack: the gain is down before a peak arrives.
constexpr float kCompressorRelease = 0.005f;
// Under this a phone's speaker gives nothing but strain, so nothing is sent there: 24 dB an octave, -6 dB at 40 Hz.
constexpr float kLowestHeard = 40;
constexpr float kLowCutMargin = 0.1f;  // Some 25 times as long as the filter takes to settle.

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(double{seconds} * kSampleRate)); }

// Rounds off the jump at phase 0, whose overtones would otherwise fold back as a whistle.
float EdgeCorrection(float phase, float advance) {
  if (phase < advance) return -(1 - phase / advance) * (1 - phase / advance);
  if (phase > 1 - advance) return (1 + (phase - 1) / advance) * (1 + (phase - 1) / advance);
  return 0;
}

float Saw(float phase, float advance) {
  phase -= std::floor(phase);
  return 2 * phase - 1 - EdgeCorrection(phase, advance);
}

class Oscillator {
 public:
  explicit Oscillator(const SoundLayer& layer) : layer(layer) {}

  float Next(float frequency, float level) {
    const float advance = std::min(frequency, kHighestFrequency) * kSampleTime;
    const float bend = layer.ring > 0 ? layer.ring * level * std::sin(kTurn * ringPhase) / kTurn : 0;
    const float value = Shape(phase + bend, advance);
    phase = std::fmod(phase + advance, 1.0f);
    ringPhase = std::fmod(ringPhase + advance * layer.ringRatio, 1.0f);
    return value;
  }

 private:
  float Shape(float at, float advance) {
    switch (layer.wave) {
      case Wave::Sine:
        return std::sin(kTurn * at);
      case Wave::Triangle:
        return std::asin(std::sin(kTurn * at)) * 2 / kPi;
      case Wave::Square:
        return Saw(at, advance) - Saw(at + 0.5f, advance);
      case Wave::Pulse:
        return Saw(at, advance) - Saw(at + kPulseWidth, advance);
      case Wave::Saw:
        return Saw(at, advance);
      case Wave::Noise:
        return 2 * static_cast<float>(noise()) / static_cast<float>(std::mt19937::max()) - 1;
    }
    return 0;
  }

  const SoundLayer& layer;
  float phase = 0;
  float ringPhase = 0;
  std::mt19937 noise;
};

// A state-variable filter of the trapezoidal kind, which stays stable while its cut-off moves.
class Filter {
 public:
  Filter(float cutOff, float resonance) : damping(std::numbers::sqrt2_v<float> * (1 - 0.9f * resonance)) {
    Tune(cutOff);
  }

  void Tune(float cutOff) { slope = std::tan(kPi * std::min(cutOff, kHighestFrequency) * kSampleTime); }
  float LowPass(float input) { return Split(input).low; }
  float HighPass(float input) { return Split(input).high; }

 private:
  struct Bands {
    float low;
    float high;
  };

  Bands Split(float input) {
    const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = band + slope * high;
    lowState = low + slope * band;
    return {low, high};
  }

  float damping;
  float slope = 0;
  float bandState = 0;
  float lowState = 0;
};

float Envelope(const SoundLayer& layer, float time, float held) {
  float level = std::min(time / layer.attack, 1.0f);
  if (layer.decay > 0 && time > layer.attack) {
    level = std::lerp(layer.sustain, 1.0f, std::exp(-kDecaySteepness * (time - layer.attack) / layer.decay));
  }
  return level * std::clamp(1 - (time - held) / layer.release, 0.0f, 1.0f);
}

Samples RenderNote(const SoundLayer& layer, float pitch, float held) {
  const float duration = held + layer.release;
  const float sweepTime = layer.sweepTime > 0 ? layer.sweepTime : duration;
  Oscillator oscillator(layer);
  Filter lowPass(layer.lowPass, layer.resonance);
  Filter highPass(layer.highPass, 0);
  Samples samples(SampleCount(duration));
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = i * kSampleTime;
    const float wobble = std::sin(kTurn * layer.wobbleRate * time);
    const float semitones = layer.sweep * std::min(time / sweepTime, 1.0f) + layer.vibrato * wobble;
    const float level = Envelope(layer, time, held);
    float value = oscillator.Next(pitch * std::exp2(semitones / 12), level);
    if (layer.lowPassTo > 0) lowPass.Tune(layer.lowPass * std::pow(layer.lowPassTo / layer.lowPass, time / duration));
    if (layer.lowPass > 0) value = lowPass.LowPass(value);
    if (layer.highPass > 0) value = highPass.HighPass(value);
    samples[i] = value * level * (1 - layer.tremolo * (1 - wobble) / 2);
  }
  return samples;
}

// What does not fit wraps round to the start; only a loop has any such tail.
void MixInto(Samples& mix, const Samples& part, float start, float gain) {
  size_t at = SampleCount(start) % mix.size();
  for (const float sample : part) {
    mix[at] += sample * gain;
    if (++at == mix.size()) at = 0;
  }
}

void MixLayer(Samples& mix, const SoundLayer& layer) {
  if (layer.notes.steps == 0) {
    MixInto(mix, RenderNote(layer, layer.pitch, layer.length), layer.start, layer.gain);
    return;
  }
  std::map<std::pair<float, int>, Samples> rendered;  // A tune has few different notes.
  for (const Note& note : layer.notes.notes) {
    Samples& samples = rendered[{note.pitch, note.steps}];
    if (samples.empty()) samples = RenderNote(layer, note.pitch > 0 ? note.pitch : layer.pitch, layer.HeldFor(note));
    for (int round = 0; round < layer.repeat; ++round) {
      MixInto(mix, samples, layer.start + (round * layer.notes.steps + note.step) * layer.step, layer.gain);
    }
  }
}

void AddEchoes(Samples& mix, const SoundRecipe& recipe) {
  const Samples dry = mix;
  for (int echo = 1; echo <= SoundRecipe::kEchoes; ++echo) {
    MixInto(mix, dry, echo * recipe.echoDelay, std::pow(recipe.echo, static_cast<float>(echo)));
  }
}

float Loudest(const Samples& mix) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// Follows the loudest sample a little ahead, so that the gain has fallen smoothly when a peak comes, and lets go
// slowly. A loop's tail is followed round to its start.
void Compress(Samples& mix, float decibels, bool loop) {
  const float threshold = Loudest(mix) * std::pow(10.0f, -decibels / 20);
  if (threshold == 0) return;
  const float letGo = std::exp(-1 / (kCompressorRelease * kSampleRate));
  const float attack = 1 - std::exp(-7.0f / kCompressorLookAhead);  // All but a thousandth of the way.
  const size_t size = mix.size();
  const auto ahead = [&](size_t at) { return std::abs(mix[loop ? at % size : std::min(at, size - 1)]); };
  Samples gains(size);
  float level = 0, gain = 1;
  // A loop is followed round once first, so that its start takes up the gain that its end leaves.
  const size_t from = loop ? size : 0;
  for (size_t i = 0; i < from + size; ++i) {
    float coming = 0;
    for (size_t j = i; j <= i + kCompressorLookAhead; ++j) coming = std::max(coming, ahead(j));
    level = std::max(coming, level * letGo);
    const float wanted = level > threshold ? std::pow(level / threshold, 1 / kCompressorRatio - 1) : 1;
    gain += (wanted < gain ? attack : 1 - letGo) * (wanted - gain);
    if (i >= from) gains[i - from] = gain;
  }
  for (size_t i = 0; i < size; ++i) mix[i] *= gains[i];
}

// Runs the low cut forwards and then backwards, so that it shifts no frequency against another: a low note keeps its
// shape and its peak. What comes before the first sample is taken for a round of the loop, or else for the sound turned
// about its first sample, and likewise after the last, so that an end stays where it was and does not ring.
void CutLows(Samples& mix, bool loop) {
  const size_t size = mix.size();
  const size_t margin = loop ? size : std::min(size - 1, SampleCount(kLowCutMargin));
  Samples padded(size + 2 * margin);
  for (size_t i = 0; i < margin; ++i) {
    padded[margin - 1 - i] = loop ? mix[size - 1 - i] : 2 * mix.front() - mix[i + 1];
    padded[margin + size + i] = loop ? mix[i] : 2 * mix.back() - mix[size - 2 - i];
  }
  std::ranges::copy(mix, padded.begin() + static_cast<std::ptrdiff_t>(margin));
  const auto pass = [](auto begin, auto end) {
    Filter filter(kLowestHeard, 0);
    for (auto at = begin; at != end; ++at) *at = filter.HighPass(*at);
  };
  pass(padded.begin(), padded.end());
  pass(padded.rbegin(), padded.rend());
  std::copy_n(padded.begin() + static_cast<std::ptrdiff_t>(margin), size, mix.begin());
}

// A loop's mean, which would hold a speaker's cone off its rest, is taken out: the same at every sample, it cannot
// step at the seam.
void TakeOutOffset(Samples& mix) {
  const double offset = std::reduce(mix.begin(), mix.end(), 0.0) / static_cast<double>(mix.size());
  for (float& sample : mix) sample -= static_cast<float>(offset);
}

void Normalise(Samples& mix, float peak) {
  const float loudest = Loudest(mix);
  if (loudest == 0) return;
  for (float& sample : mix) sample *= peak / loudest;
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
  Samples mix(std::max<size_t>(SampleCount(recipe.Length()), 1));
  for (const SoundLayer& layer : recipe.layers) MixLayer(mix, layer);
  if (recipe.echo > 0) AddEchoes(mix, recipe);
  CutLows(mix, recipe.loop);
  if (recipe.compress > 0) Compress(mix, recipe.compress, recipe.loop);
  if (recipe.loop) TakeOutOffset(mix);
  Normalise(mix, recipe.peak);
  return mix;
}

}  // namespace engine
