#pragma once

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

// The open audio device, and the thread that synthesises sounds for it.
class Speaker {
 public:
  // Null when there is no device. Starts synthesising the recipes, shortest first.
  static std::unique_ptr<Speaker> Open(std::vector<std::shared_ptr<const SoundRecipe>> recipes);
  ~Speaker();

  // The recipe is one of those given to Open.
  std::shared_ptr<Channel> Play(const SoundRecipe& recipe, float gain, float speed, bool loop, bool crowd);
  void SetPaused(bool paused) { playback.SetPaused(paused); }
  void SetCrowdVolume(float gain) { playback.SetCrowdVolume(gain); }
  LimiterFigures Limiter() const { return playback.Limiter(); }

 private:
  explicit Speaker(std::vector<std::shared_ptr<const SoundRecipe>> recipes);

  Playback playback;
  std::map<const SoundRecipe*, std::shared_ptr<Waveform>> waveforms;
  std::jthread synthesis;
};

}  // namespace engine
