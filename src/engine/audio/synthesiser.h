#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

// Mono samples, the same at every call. Touches no shared state, so any thread may call it.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
