/*
 * Works out how long layers and whole recipes last, which sets the size of the synthesised mix.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>

namespace engine {

float SoundLayer::HeldFor(const Note& note) const { return length > 0 ? length : note.steps * step; }

float SoundLayer::PatternEnd() const { return start + (notes.steps > 0 ? notes.steps * repeat * step : length); }

float SoundLayer::SoundEnd() const {
  float end = length;
  for (const Note& note : notes.notes) {
    // The note's last round: with 2 rounds of 8 steps of 0.1 s, step 7 starts at (8 + 7) * 0.1 =
    // 1.5 s.
    end = std::max(end, ((repeat - 1) * notes.steps + note.step) * step + HeldFor(note));
  }
  return start + end + release;
}

float SoundRecipe::Length() const {
  float end = 0;
  for (const SoundLayer& layer : layers) end = std::max(end, loop ? layer.PatternEnd() : layer.SoundEnd());
  return loop || echo == 0 ? end : end + kEchoes * echoDelay;
}

}  // namespace engine
