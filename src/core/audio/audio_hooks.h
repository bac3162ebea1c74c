#pragma once

#include <functional>
#include <string>

#include "engine/audio/mixer.h"

namespace korvel {

// What sound and vibration ask of the configuration and the player's profile, which live in folders above.
// Start-up fills in the world's Local<AudioHooks>().
struct AudioHooks {
  struct Config {
    std::string musicParam{engine::Mixer::kMusic};
    std::string sfxParam{engine::Mixer::kSfx};
    std::string ingameSfxParam{engine::Mixer::kIngameSfx};
    bool verboseLog = false;
  };

  std::function<Config()> config = [] { return Config(); };
  std::function<bool()> hapticOn = [] { return true; };
};

}  // namespace korvel
