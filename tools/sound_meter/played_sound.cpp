/*
 * Renders a recipe to samples by running it through the engine's own playback, with one channel
 * added to a private `Playback` that is drained in device-sized pieces until the computed length
 * is filled.
 */
#include "sound_meter/played_sound.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/playback.h"
#include "engine/audio/synthesiser.h"

namespace brontel {
namespace {

constexpr size_t kDeviceBuffer = 1024;
constexpr int kLoopRounds = 2;

}  // namespace

std::vector<float> RenderAsPlayed(const engine::SoundRecipe& recipe, float semitones, float silence) {
  auto waveform = std::make_shared<engine::Waveform>();
  waveform->samples = engine::Synthesise(recipe);
  waveform->ready = true;
  auto channel = std::make_shared<engine::Channel>();
  channel->speed = std::exp2(semitones / 12);
  channel->loop = recipe.loop;
  // Speed shortens what is heard: 12 semitones give speed 2, so 48000 samples last 24000, and -12
  // give 0.5 and 96000.
  const double heard = static_cast<double>(waveform->samples.size()) / channel->speed;
  const auto length =
      static_cast<size_t>(std::ceil(recipe.loop ? kLoopRounds * heard : heard + double{silence} * engine::kSampleRate));
  channel->waveform = std::move(waveform);

  engine::Playback playback;
  playback.Add(channel);
  std::vector<float> output(length);
  for (size_t at = 0; at < length; at += kDeviceBuffer) {
    // The last piece is cut to what is left of the output.
    playback.Fill(std::span(output).subspan(at, std::min(kDeviceBuffer, length - at)));
  }
  return output;
}

}  // namespace brontel
