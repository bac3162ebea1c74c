#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace brontel {

// A sound as the device gives it out: synthesised, sped up by `semitones` of variation and added up by the engine's
// own playback, limiter included. A loop goes round twice; anything else is followed by `silence` seconds of quiet.
std::vector<float> RenderAsPlayed(const engine::SoundRecipe& recipe, float semitones = 0, float silence = 0);

}  // namespace brontel
