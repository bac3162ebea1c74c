#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sound_meter/sound_figures.h"

namespace brontel {

// What a player must be able to hear, over the music and on any speaker. Levels are in LU.
struct MixRules {
  double musicUnderEffects = 6;  // Below the median loudest 100 ms of the effects that play over it.
  double lobbyMusicUnderEffects = 4;
  double effectOverMusic = 3;  // Each effect's loudest 400 ms, above the music under it, on either speaker.
  double mostHiss = 0.25;      // Of the energy, above 8 kHz.
  double mostSpeakerLoss = 6;
  double mostRumble = 0.02;          // Of the energy, under 40 Hz.
  double mostLoopOffset = 5e-4;      // Of full scale: a loop's mean, which a speaker would hold its cone out for.
  double mostLikeness = 0.9;         // Of two sounds' spectrograms.
  double mostTimbreLikeness = 0.95;  // Of the average spectra of two sounds that play back to back.
  double mostSeamDip = 1;  // Decibels; and a seam steps no further than the loop does anywhere else, plus this.
  double tierSpread = 1;   // How far a sound's loudest 100 ms may stray from its tier's level.
  double tierStep = 1.5;   // The least that a sound stands above each sound of the tier below, for each tier between.
  // How far the taps may stand over the median loudest 100 ms of the battle's impacts, on either speaker.
  double tapsOverImpacts = 2;
  double heavierHitOver = 0.5;  // How far the hit of a troop twice as heavy or more stands over the other's, at least.
};

// A rank of the interface's sounds, and the level of their loudest 100 ms in LUFS.
struct Tier {
  std::string name;
  double level = 0;
  std::vector<std::string> sounds;  // "Database/Name".
};

// The tiers written beside the interface's recipes, lowest first.
std::vector<Tier> AuthoredTiers();

// What each troop weighs, by the name of its sounds' database.
using TroopWeights = std::map<std::string, double, std::less<>>;
TroopWeights AuthoredWeights();

// Which music plays under a sound, "Database/Name": the battle's under the troops' and the match's, the lobby's under
// the interface's and those of the match that are not heard in the battle alone.
std::vector<std::string> MusicUnder(std::string_view sound);
bool IsInterface(const SoundFigures& sound);
bool IsImpact(const SoundFigures& sound);
// Sounds that one troop makes one after the other, such as an attack and the ability that follows it.
bool PlayBackToBack(const SoundFigures& one, const SoundFigures& other);

// One line for each rule that a sound, or a pair of them, breaks.
// A troop without a weight is not held to the others' hits.
std::vector<std::string> BreachesOfMix(const std::vector<SoundFigures>& sounds, const std::vector<Tier>& tiers,
                                       const TroopWeights& weights = {}, const MixRules& rules = {});

}  // namespace brontel
