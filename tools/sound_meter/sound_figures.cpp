/*
 * Measures a clip from what the device would play, not from its recipe. `MeasureSound` renders the
 * middle pitch and, where the recipe varies, the lowest and highest, and takes loudness and energy
 * shares of each. The spectrogram, seam, onsets and offset come from the middle play alone. Onsets
 * and seams are both found by sliding short blocks over the samples and comparing their levels.
 */
#include "sound_meter/sound_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"
#include "sound_meter/played_sound.h"

namespace brontel {
namespace {

constexpr double kSmallSpeakerHz = 200;
constexpr double kHissHz = 8000;
constexpr double kBoomHz = 150;
constexpr double kRumbleHz = 40;
constexpr float kTrailingSilence = 0.5f;  // Lets the last 400 ms of a short sound be measured.

// Blocks of 2 ms, which is also how finely onsets are timed.
constexpr size_t kStrokeBlock = engine::kSampleRate / 500;
constexpr float kStrokeRise = 0.4f;  // Of the sound's peak.
constexpr float kStrokeFall = 0.15f;

// Windows of 50 ms, moved on by 5 ms.
constexpr size_t kLevelWindow = engine::kSampleRate / 20;
constexpr size_t kLevelHop = engine::kSampleRate / 200;
constexpr double kSeamReach = 0.25;  // Seconds on either side of the seam that belong to it, at most.

double Seconds(size_t samples) { return static_cast<double>(samples) / engine::kSampleRate; }

PlayFigures MeasurePlay(std::span<const float> played, float semitones) {
  const std::vector<float> small = WithoutLows(played, kSmallSpeakerHz);
  return {.semitones = semitones,
          .full = MeasureLoudness(played),
          .smallSpeaker = MeasureLoudness(small),
          .shareAbove8kHz = EnergyShare(played, kHissHz, std::numeric_limits<double>::infinity()),
          .shareBelow150Hz = EnergyShare(played, 0, kBoomHz),
          .shareBelow40Hz = EnergyShare(played, 0, kRumbleHz)};
}

// Reads a whole window from `start` without a bounds check, so the caller must leave that much
// room. The small addend keeps silence at -120 dB instead of minus infinity.
double LevelDb(std::span<const float> samples, size_t start) {
  double sum = 0;
  for (size_t i = start; i < start + kLevelWindow; ++i) sum += double{samples[i]} * samples[i];
  return 10 * std::log10(sum / kLevelWindow + 1e-12);
}

}  // namespace

std::vector<double> Onsets(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  std::vector<double> onsets;
  bool armed = true;
  for (size_t start = 0; start < samples.size(); start += kStrokeBlock) {
    float level = 0;
    for (size_t i = start; i < std::min(start + kStrokeBlock, samples.size()); ++i) {
      level = std::max(level, std::abs(samples[i]));
    }
    if (armed && level > kStrokeRise * peak) {
      onsets.push_back(Seconds(start));
      armed = false;
    } else if (level < kStrokeFall * peak) {
      armed = true;
    }
  }
  return onsets;
}

Seam MeasureSeam(std::span<const float> twoRounds) {
  const size_t round = twoRounds.size() / 2;
  // A loop of 1 s gets a reach of 0.125 s, and from 2 s on it is 0.25 s. Twice the reach is kept
  // clear on both sides of a seam, so at least half of each round is left to compare with.
  const double reach = std::min(kSeamReach, Seconds(round) / 8);
  // A round starts with the seam too: what rings past its end is heard there.
  const auto fromSeam = [round](size_t at) {
    const size_t into = at % round;
    return Seconds(std::min(into, round - into));
  };
  Seam figures;
  double ownLow = std::numeric_limits<double>::infinity();
  double seamLow = std::numeric_limits<double>::infinity();
  // Starts one window in, because each step is taken against the window just before.
  for (size_t start = kLevelWindow; start + kLevelWindow <= twoRounds.size(); start += kLevelHop) {
    const size_t middle = start + kLevelWindow / 2;
    const double level = LevelDb(twoRounds, start);
    const double step = std::abs(level - LevelDb(twoRounds, start - kLevelWindow));
    // Windows between one and two reaches from the seam count for neither side, and nor do those
    // near the start and end of the recording.
    if (std::abs(Seconds(middle) - Seconds(round)) <= reach) {
      seamLow = std::min(seamLow, level);
    } else if (fromSeam(middle) > 2 * reach) {
      ownLow = std::min(ownLow, level);
    }
    // Hops are as long as this range, so one start falls in it: there the two compared windows lie
    // on either side of the seam, to within a hop.
    if (start >= round && start < round + kLevelHop) {
      figures.jump = step;
    } else if (fromSeam(start) > 2 * reach) {
      figures.ownJump = std::max(figures.ownJump, step);
    }
  }
  // If the rest of the loop bottoms out at -20 dB and the seam at -26, the dip is 6; a seam no
  // quieter than the rest gives 0.
  figures.dip = std::max(0.0, ownLow - seamLow);
  return figures;
}

SoundFigures MeasureSound(const engine::AudioClip& clip, std::vector<float>* played) {
  const engine::SoundRecipe& recipe = *clip.Recipe();
  // A name without a slash is taken whole as the database, as `find` then gives `npos`.
  SoundFigures figures{.name = clip.Name(),
                       .database = clip.Name().substr(0, clip.Name().find('/')),
                       .loop = recipe.loop,
                       .seconds = recipe.Length()};
  std::vector<float> middle = RenderAsPlayed(recipe, 0, kTrailingSilence);
  // Must be pushed before the variations, because `Middle` returns the first play.
  figures.plays.push_back(MeasurePlay(middle, 0));
  if (recipe.variation > 0) {
    for (const float semitones : {-recipe.variation, recipe.variation}) {
      figures.plays.push_back(MeasurePlay(RenderAsPlayed(recipe, semitones, kTrailingSilence), semitones));
    }
  }
  figures.spectrogram = Spectrogram(middle);
  // At the middle pitch the speed is 1, so a loop is rendered as exactly two rounds, as
  // `MeasureSeam` expects.
  if (recipe.loop) figures.seam = MeasureSeam(middle);
  figures.onsets = Onsets(middle);
  figures.offset = std::reduce(middle.begin(), middle.end(), 0.0) / static_cast<double>(middle.size());
  // Moved out last, since all the figures above read it.
  if (played) *played = std::move(middle);
  return figures;
}

}  // namespace brontel
