/*
 * Judges measured sounds against the mix rules and returns a line of text for each breach. The
 * tiers and the troops' weights come from the game's assets, and a sound's part in the mix follows
 * from its database, the text before the slash in its name. BreachesOfMix hands all of it to a
 * Check, whose rules append to one shared list and go on after a failure, so that one run tells
 * everything. Most rules compare the Middle() play of each sound, while those on masking, spectrum
 * and taps go through all its plays.
 */
#include "sound_meter/mix_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/data/assets.h"

namespace brontel {
namespace {

constexpr std::string_view kMusic = "Music";
constexpr std::string_view kInterface = "UI";
constexpr std::string_view kMatch = "Match";
constexpr std::string_view kTroops = "GameAssets/troops";
constexpr std::string_view kBattleMusic = "Music/Battle";
constexpr std::string_view kLobbyMusic = "Music/Lobby";
// Full names, matched exactly. A sound of Match that is not listed here is held to the lobby's
// music as well as the battle's.
constexpr std::array<std::string_view, 6> kBattleOnly{"Match/CardDraw",        "Match/CardSelect",
                                                      "Match/CardDisappear",   "Match/TroopAppear",
                                                      "Match/MatchLoseBattle", "Match/MatchLoadScene"};

// Takes a copy because it sorts. 1, 5, 3 gives 3, and 1, 3, 5, 9 gives 4, the mean of the middle
// two. The callers here do not pass an empty list, for which the 0 would be a very loud level in
// LUFS.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The pointer is into the given vector, so it lasts only while that vector stays unchanged; null
// means that no sound has the name.
const SoundFigures* Find(const std::vector<SoundFigures>& sounds, std::string_view name) {
  const auto found = std::ranges::find(sounds, name, &SoundFigures::name);
  return found == sounds.end() ? nullptr : &*found;
}

// Decided by exclusion: a sound from any database but these three counts as a troop's, so a new
// shared database would have to be added here.
bool IsTroop(const SoundFigures& sound) {
  return sound.database != kMusic && sound.database != kInterface && sound.database != kMatch;
}

// Serves a single Run, which moves the list of breaches out. It keeps references to its input and
// copies none of it.
class Check {
 public:
  Check(const std::vector<SoundFigures>& sounds, const std::vector<Tier>& tiers, const TroopWeights& weights,
        const MixRules& rules)
      : sounds(sounds), tiers(tiers), weights(weights), rules(rules) {}

  std::vector<std::string> Run() {
    MusicUnderEffects();
    for (const SoundFigures& sound : sounds) {
      if (sound.database != kMusic) EffectOverMusic(sound);
      // Spectrum is judged at each pitch played, the seam and the offset once for the sound.
      for (const PlayFigures& play : sound.plays) Spectrum(sound, play);
      if (sound.seam) SeamLevel(sound, *sound.seam);
      if (sound.loop && std::abs(sound.offset) > rules.mostLoopOffset) {
        Breach("{} is a loop offset by {:.4f} from 0", sound.name, sound.offset);
      }
    }
    TapsUnderImpacts();
    HitsFollowWeight();
    TiersInOrder();
    Distinct();
    return std::move(breaches);
  }

 private:
  template <typename... Args>
  void Breach(fmt::format_string<Args...> format, Args&&... args) {
    breaches.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  // A music that effects play under must be there to be measured: its absence breaks the rules, not passes them.
  void MusicUnderEffects() {
    // Effects are grouped by the music under them, and one heard over both musics counts in both
    // medians. A music with no effect over it gets no entry and is not checked.
    std::map<std::string, std::vector<double>> loudest;
    for (const SoundFigures& sound : sounds) {
      for (const std::string& music : MusicUnder(sound.name)) {
        loudest[music].push_back(sound.Middle().full.loudest100ms);
      }
    }
    for (const auto& [name, effects] : loudest) {
      const SoundFigures* music = Find(sounds, name);
      if (!music) {
        Breach("{} is missing, and {} effects play over it", name, effects.size());
        continue;
      }
      const double median = Median(effects);
      const double integrated = music->Middle().full.integrated;
      // With the default rules and a median of -14 LUFS, the battle's music may reach -20 and the
      // lobby's -18.
      const double under = name == kLobbyMusic ? rules.lobbyMusicUnderEffects : rules.musicUnderEffects;
      if (integrated > median - under) {
        Breach("{} is {:.1f} LUFS, less than {} LU under the median effect over it ({:.1f})", name, integrated, under,
               median);
      }
    }
  }

  // Holds each play to the music on the full range and on a small speaker separately, so one sound
  // can break the rule twice for one pitch. With the default 3 LU, music at -22 LUFS asks for at
  // least -19 over 400 ms.
  void EffectOverMusic(const SoundFigures& sound) {
    for (const std::string& name : MusicUnder(sound.name)) {
      const SoundFigures* music = Find(sounds, name);
      if (!music) continue;  // Told once, above.
      const double floor = music->Middle().full.integrated + rules.effectOverMusic;
      // The small speaker's floor comes from the music as heard on that speaker too, so both sides
      // of the comparison have lost what it cannot play.
      const double smallFloor = music->Middle().smallSpeaker.integrated + rules.effectOverMusic;
      for (const PlayFigures& play : sound.plays) {
        if (play.full.loudest400ms < floor) {
          Breach("{} at {:+} semitones reaches {:.1f} LUFS over 400 ms, under {} at {:.1f}", sound.name, play.semitones,
                 play.full.loudest400ms, name, floor);
        }
        if (play.smallSpeaker.loudest400ms < smallFloor) {
          Breach("{} at {:+} semitones reaches {:.1f} LUFS over 400 ms on a small speaker, under {} at {:.1f}",
                 sound.name, play.semitones, play.smallSpeaker.loudest400ms, name, smallFloor);
        }
      }
    }
  }

  // The limits themselves pass: exactly 25% above 8 kHz is no breach under the default rules. The
  // shares are fractions, made percentages only for the text.
  void Spectrum(const SoundFigures& sound, const PlayFigures& play) {
    if (play.shareAbove8kHz > rules.mostHiss) {
      Breach("{} at {:+} semitones has {:.0f}% of its energy above 8 kHz", sound.name, play.semitones,
             100 * play.shareAbove8kHz);
    }
    if (play.shareBelow40Hz > rules.mostRumble) {
      Breach("{} at {:+} semitones has {:.1f}% of its energy under 40 Hz", sound.name, play.semitones,
             100 * play.shareBelow40Hz);
    }
    if (play.SpeakerLoss() > rules.mostSpeakerLoss) {
      Breach("{} at {:+} semitones loses {:.1f} LU on a small speaker", sound.name, play.semitones, play.SpeakerLoss());
    }
  }

  void SeamLevel(const SoundFigures& sound, const Seam& seam) {
    if (seam.dip > rules.mostSeamDip) Breach("{} dips {:.1f} dB at its seam", sound.name, seam.dip);
    // The step is judged against the loop's own largest step elsewhere, so a choppy loop may have
    // a choppy seam. If the loop steps 2 dB inside, the default allows 3 dB at the seam.
    if (seam.jump > seam.ownJump + rules.mostSeamDip) {
      Breach("{} steps {:.1f} dB at its seam, and at most {:.1f} dB elsewhere", sound.name, seam.jump, seam.ownJump);
    }
  }

  // The lowest tier, taps and ticks, stays near the battle's impacts over 100 ms, so that a tap in a fight is not
  // louder than the fight; the tiers above may stand out.
  void TapsUnderImpacts() {
    // The lowest tier is tiers.front(), which must not be read from an empty list.
    if (tiers.empty()) return;
    std::vector<double> full, small;
    for (const SoundFigures& sound : sounds) {
      if (!IsImpact(sound)) continue;
      full.push_back(sound.Middle().full.loudest100ms);
      small.push_back(sound.Middle().smallSpeaker.loudest100ms);
    }
    // Both lists are filled together, so testing one covers both. With no impacts there is no
    // level to compare the taps with.
    if (full.empty()) return;
    const double ceiling = Median(full) + rules.tapsOverImpacts;
    const double smallCeiling = Median(small) + rules.tapsOverImpacts;
    for (const std::string& name : tiers.front().sounds) {
      const SoundFigures* sound = Find(sounds, name);
      if (!sound) continue;
      for (const PlayFigures& play : sound->plays) {
        // Either speaker is enough for a breach, and both share one line. Reaching the ceiling
        // already counts: with a median of -16 LUFS and the default 2 LU, a tap at -14 is
        // reported. The text shows the medians, not the ceilings.
        if (play.full.loudest100ms >= ceiling || play.smallSpeaker.loudest100ms >= smallCeiling) {
          Breach(
              "{} at {:+} semitones ({:.1f}, {:.1f} on a small speaker) is more than {} LU over the battle's impacts "
              "({:.1f}, {:.1f})",
              name, play.semitones, play.full.loudest100ms, play.smallSpeaker.loudest100ms, rules.tapsOverImpacts,
              Median(full), Median(small));
        }
      }
    }
  }

  // A blow is heard as heavy as the troop that lands it.
  void HitsFollowWeight() {
    // Goes through the pairs in both orders, and the weight test below keeps the one where the
    // first troop is the heavier. For positive weights it also drops a sound paired with itself.
    for (const SoundFigures& heavy : sounds) {
      for (const SoundFigures& light : sounds) {
        if (!IsImpact(heavy) || !IsImpact(light)) continue;
        const auto heavyWeight = weights.find(heavy.database), lightWeight = weights.find(light.database);
        if (heavyWeight == weights.end() || lightWeight == weights.end()) continue;
        // Weights of 6 and 3 are compared, 5 and 3 are not. A troop just somewhat heavier is thus
        // free to sound the same.
        if (heavyWeight->second < 2 * lightWeight->second) continue;
        const double over = heavy.Middle().full.loudest100ms - light.Middle().full.loudest100ms;
        if (over < rules.heavierHitOver) {
          Breach("{} of a troop weighing {} is {:.1f} LU over {} of one weighing {}, less than {}", heavy.name,
                 heavyWeight->second, over, light.name, lightWeight->second, rules.heavierHitOver);
        }
      }
    }
  }

  // Every interface sound has one tier, sits near its level, and stands above each sound of the tiers below it.
  void TiersInOrder() {
    std::map<std::string, std::string> tierOf;
    for (const Tier& tier : tiers) {
      for (const std::string& name : tier.sounds) {
        // emplace does not replace an entry, so the first tier stays on record and is named in the
        // breach. A name listed twice in one tier is reported too, with that tier named twice.
        if (const auto [at, added] = tierOf.emplace(name, tier.name); !added) {
          Breach("{} is in two tiers, {} and {}", name, at->second, tier.name);
        }
      }
    }
    for (const SoundFigures& sound : sounds) {
      // Only interface sounds must have a tier, though a tier may also name sounds of other
      // databases.
      if (IsInterface(sound) && !tierOf.contains(sound.name)) Breach("{} is in no tier", sound.name);
    }
    for (size_t upper = 0; upper < tiers.size(); ++upper) {
      for (const std::string& name : tiers[upper].sounds) {
        const SoundFigures* sound = Find(sounds, name);
        if (!sound) {
          Breach("the tier {} names {}, which is missing", tiers[upper].name, name);
          continue;
        }
        const double loudest = sound->Middle().full.loudest100ms;
        // The level may be missed on either side: a tier at -18 with the default spread of 1 takes
        // -19 to -17.
        if (std::abs(loudest - tiers[upper].level) > rules.tierSpread) {
          Breach("{} is {:.1f} LUFS over 100 ms, more than {} LU from its tier {} at {:.1f}", name, loudest,
                 rules.tierSpread, tiers[upper].name, tiers[upper].level);
        }
        // Compares with all the tiers below, not just the next one; the lowest has none to compare
        // with.
        for (size_t lower = 0; lower < upper; ++lower) StandsAbove(*sound, upper, lower);
      }
    }
  }

  // Expects upper to be greater than lower, as the unsigned difference would wrap otherwise. The
  // margin grows with the distance: two tiers apart, the default step of 1.5 asks for 3 LU.
  void StandsAbove(const SoundFigures& sound, size_t upper, size_t lower) {
    const double least = rules.tierStep * static_cast<double>(upper - lower);
    const double loudest = sound.Middle().full.loudest100ms;
    for (const std::string& name : tiers[lower].sounds) {
      const SoundFigures* below = Find(sounds, name);
      // A missing sound has already been reported when the loop in TiersInOrder went through its
      // own tier.
      if (!below) continue;
      const double over = loudest - below->Middle().full.loudest100ms;
      if (over < least) {
        Breach("{} of the tier {} is {:.1f} LU over {} of the tier {}, less than {:.1f}", sound.name, tiers[upper].name,
               over, name, tiers[lower].name, least);
      }
    }
  }

  // Takes each pair once. Whole spectrograms must differ between any two sounds, while the average
  // spectrum is compared only for sounds of one troop, so one pair can break both rules.
  void Distinct() {
    for (size_t i = 0; i < sounds.size(); ++i) {
      for (size_t j = i + 1; j < sounds.size(); ++j) {
        const double likeness = Spectrogram::Correlation(sounds[i].spectrogram, sounds[j].spectrogram);
        if (likeness > rules.mostLikeness) {
          Breach("{} and {} have spectrograms that correlate at {:.3f}", sounds[i].name, sounds[j].name, likeness);
        }
        if (!PlayBackToBack(sounds[i], sounds[j])) continue;
        const double timbre = Spectrogram::TimbreCorrelation(sounds[i].spectrogram, sounds[j].spectrogram);
        if (timbre > rules.mostTimbreLikeness) {
          Breach("{} and {} play back to back and their average spectra correlate at {:.3f}", sounds[i].name,
                 sounds[j].name, timbre);
        }
      }
    }
  }

  // The vectors, weights and rules belong to the caller and must outlive the Check.
  const std::vector<SoundFigures>& sounds;
  const std::vector<Tier>& tiers;
  const TroopWeights& weights;
  const MixRules& rules;
  std::vector<std::string> breaches;
};

}  // namespace

// Keeps the order of the asset's list, which the rules read as lowest first: reordering the
// entries there changes which tier counts as the taps and which must stand above which.
std::vector<Tier> AuthoredTiers() {
  std::vector<Tier> tiers;
  const std::string database(kInterface);
  for (const engine::DataTree& entry : engine::Assets::Load("sounds/" + database).At("tiers").Items()) {
    // The reference stays valid through the inner loop, since the vector next grows when the
    // following tier is added.
    Tier& tier = tiers.emplace_back(Tier{.name = entry.At("name").AsText(), .level = entry.At("level").AsDouble()});
    for (const engine::DataTree& sound : entry.At("sounds").Items()) {
      const std::string& name = sound.AsText();
      // A bare name belongs to the interface: "Tap" becomes "UI/Tap", while "Match/CardDraw" is
      // kept as written.
      tier.sounds.push_back(name.find('/') != std::string::npos ? name : database + "/" + name);
    }
  }
  return tiers;
}

// The key is the name inside the troop's file, not the file's path, and HitsFollowWeight looks it
// up by a sound's database. Where the two differ, the troop's hits are left out of the comparison.
// If two files give the same name, the one listed last wins.
TroopWeights AuthoredWeights() {
  TroopWeights weights;
  for (const std::string& path : engine::Assets::List(kTroops, ".yaml")) {
    const engine::DataTree& troop = engine::Assets::Load(path);
    weights[troop.At("name").AsText()] = troop.At("stats").At("Weight").AsDouble();
  }
  return weights;
}

std::vector<std::string> MusicUnder(std::string_view sound) {
  // Without a slash, find gives npos and the whole text is taken as the database.
  const std::string_view database = sound.substr(0, sound.find('/'));
  if (database == kMusic) return {};
  if (database == kInterface) return {std::string(kLobbyMusic)};
  if (database != kMatch) return {std::string(kBattleMusic)};
  // The cards, the troops' coming and the end of a round are heard in the battle alone; what comes before it and
  // after it may still be heard over the lobby's music.
  if (std::ranges::find(kBattleOnly, sound) != kBattleOnly.end()) return {std::string(kBattleMusic)};
  // Such a sound has to stand over both musics, so the louder of them sets its floor.
  return {std::string(kBattleMusic), std::string(kLobbyMusic)};
}

bool IsInterface(const SoundFigures& sound) { return sound.database == kInterface; }

// The slash makes the whole last part of the name count: a troop's "/Hit" is an impact, a
// "/BigHit" is not, and neither is a "Match/Hit".
bool IsImpact(const SoundFigures& sound) { return IsTroop(sound) && sound.name.ends_with("/Hit"); }

// Testing one of them is enough, since the other must share its database. A sound also matches
// itself, so callers pass two different ones.
bool PlayBackToBack(const SoundFigures& one, const SoundFigures& other) {
  return IsTroop(one) && one.database == other.database;
}

// The Check lives only for this statement, so its references cannot outlast the arguments. An
// empty result means that all the rules held.
std::vector<std::string> BreachesOfMix(const std::vector<SoundFigures>& sounds, const std::vector<Tier>& tiers,
                                       const TroopWeights& weights, const MixRules& rules) {
  return Check(sounds, tiers, weights, rules).Run();
}

}  // namespace brontel
