/*
 * Opens the device, synthesises the recipes into waveforms on one background thread, and lets the
 * device pull the mix from Playback through a hook. Play hands out a channel at once, whether or
 * not its waveform is ready. The map of waveforms is filled before the thread starts and not
 * changed afterwards, so both threads can look things up in it without a lock.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

constexpr int kChannels = 1;
constexpr int kBufferSamples = 1024;
constexpr int kNoFormatChanges = 0;  // SDL converts to whatever the device wants.
// +4.1 dB: the sounds are made for a volume of 0.8, and the players' volumes start at half.
constexpr float kOutputGain = 1.6f;

void FillBuffer(void* playback, Uint8* buffer, int bytes) {
  static_cast<Playback*>(playback)->Fill({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(std::vector<std::shared_ptr<const SoundRecipe>> recipes) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBufferSamples, nullptr, kNoFormatChanges) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<Speaker>(new Speaker(std::move(recipes)));
}

Speaker::Speaker(std::vector<std::shared_ptr<const SoundRecipe>> recipes) : playback(kOutputGain) {
  std::ranges::sort(recipes, {}, &SoundRecipe::Length);
  for (const auto& recipe : recipes) waveforms[recipe.get()] = std::make_shared<Waveform>();
  synthesis = std::jthread([this, recipes = std::move(recipes)](const std::stop_token& stop) {
    for (const auto& recipe : recipes) {
      if (stop.stop_requested()) return;
      Waveform& waveform = *std::as_const(waveforms).at(recipe.get());
      waveform.samples = Synthesise(*recipe);
      // Set last, since Playback reads the samples as soon as it sees this.
      waveform.ready = true;
    }
  });
  Mix_HookMusic(FillBuffer, &playback);
}

Speaker::~Speaker() {
  // Unhooked first, so that the device stops calling into `playback`. The thread, as the last
  // member, is then stopped and joined before the waveforms go.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Channel> Speaker::Play(const SoundRecipe& recipe, float gain, float speed, bool loop, bool crowd) {
  auto channel = std::make_shared<Channel>();
  channel->waveform = std::as_const(waveforms).at(&recipe);
  channel->speed = speed;
  channel->loop = loop;
  channel->crowd = crowd;
  channel->gain = gain;
  playback.Add(channel);
  return channel;
}

}  // namespace engine
