#pragma once

#include <string>
#include <vector>

#include "sound_meter/sound_figures.h"

namespace brontel {

// What a player must be able to hear, over the music and on any speaker. Levels are in LU.
struct MixRules {
  double musicUnderEffects = 6;  // Below the median loudest 100 ms of the effects that play over it.
  double effectOverMusic = 3;    // Each effect's loudest 400 ms, above the music under it.
  double mostHiss = 0.25;        // Of the energy, above 8 kHz.
  double mostSpeakerLoss = 8;
  double mostLikeness = 0.9;  // Of two sounds' spectrograms.
  double mostSeamDip = 1;     // Decibels; and a seam steps no further than the loop does anywhere else, plus this.
};

// Which music plays under a database's sounds: the battle's under the troops' and the match's, the lobby's under the
// interface's and the match's.
std::vector<std::string> MusicUnder(const std::string& database);
bool IsInterface(const SoundFigures& sound);
bool IsImpact(const SoundFigures& sound);

// One line for each rule that a sound, or a pair of them, breaks.
std::vector<std::string> BreachesOfMix(const std::vector<SoundFigures>& sounds, const MixRules& rules = {});

}  // namespace brontel
