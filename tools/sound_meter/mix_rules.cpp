#include "sound_meter/mix_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace brontel {
namespace {

constexpr std::string_view kMusic = "Music";
constexpr std::string_view kInterface = "UI";
constexpr std::string_view kMatch = "Match";
constexpr std::string_view kBattleMusic = "Music/Battle";
constexpr std::string_view kLobbyMusic = "Music/Lobby";

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const SoundFigures* Find(const std::vector<SoundFigures>& sounds, std::string_view name) {
  const auto found = std::ranges::find(sounds, name, &SoundFigures::name);
  return found == sounds.end() ? nullptr : &*found;
}

class Check {
 public:
  Check(const std::vector<SoundFigures>& sounds, const MixRules& rules) : sounds(sounds), rules(rules) {}

  std::vector<std::string> Run() {
    MusicUnderEffects();
    for (const SoundFigures& sound : sounds) {
      if (sound.database != kMusic) EffectOverMusic(sound);
      for (const PlayFigures& play : sound.plays) Spectrum(sound, play);
      if (sound.seam) SeamLevel(sound, *sound.seam);
    }
    InterfaceUnderImpacts();
    Distinct();
    return std::move(breaches);
  }

 private:
  template <typename... Args>
  void Breach(fmt::format_string<Args...> format, Args&&... args) {
    breaches.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  void MusicUnderEffects() {
    std::map<std::string, std::vector<double>> loudest;
    for (const SoundFigures& sound : sounds) {
      for (const std::string& music : MusicUnder(sound.database)) {
        loudest[music].push_back(sound.Middle().full.loudest100ms);
      }
    }
    for (const auto& [name, effects] : loudest) {
      const SoundFigures* music = Find(sounds, name);
      if (!music) continue;
      const double median = Median(effects);
      const double integrated = music->Middle().full.integrated;
      if (integrated > median - rules.musicUnderEffects) {
        Breach("{} is {:.1f} LUFS, less than {} LU under the median effect over it ({:.1f})", name, integrated,
               rules.musicUnderEffects, median);
      }
    }
  }

  void EffectOverMusic(const SoundFigures& sound) {
    for (const std::string& name : MusicUnder(sound.database)) {
      const SoundFigures* music = Find(sounds, name);
      if (!music) continue;
      const double floor = music->Middle().full.integrated + rules.effectOverMusic;
      for (const PlayFigures& play : sound.plays) {
        if (play.full.loudest400ms < floor) {
          Breach("{} at {:+} semitones reaches {:.1f} LUFS over 400 ms, under {} at {:.1f}", sound.name, play.semitones,
                 play.full.loudest400ms, name, floor);
        }
      }
    }
  }

  void Spectrum(const SoundFigures& sound, const PlayFigures& play) {
    if (play.shareAbove8kHz > rules.mostHiss) {
      Breach("{} at {:+} semitones has {:.0f}% of its energy above 8 kHz", sound.name, play.semitones,
             100 * play.shareAbove8kHz);
    }
    if (play.SpeakerLoss() > rules.mostSpeakerLoss) {
      Breach("{} at {:+} semitones loses {:.1f} LU on a small speaker", sound.name, play.semitones, play.SpeakerLoss());
    }
  }

  void SeamLevel(const SoundFigures& sound, const Seam& seam) {
    if (seam.dip > rules.mostSeamDip) Breach("{} dips {:.1f} dB at its seam", sound.name, seam.dip);
    if (seam.jump > seam.ownJump + rules.mostSeamDip) {
      Breach("{} steps {:.1f} dB at its seam, and at most {:.1f} dB elsewhere", sound.name, seam.jump, seam.ownJump);
    }
  }

  void InterfaceUnderImpacts() {
    std::vector<double> full, small;
    for (const SoundFigures& sound : sounds) {
      if (!IsImpact(sound)) continue;
      full.push_back(sound.Middle().full.loudest400ms);
      small.push_back(sound.Middle().smallSpeaker.loudest400ms);
    }
    if (full.empty()) return;
    const double ceiling = Median(full), smallCeiling = Median(small);
    for (const SoundFigures& sound : sounds) {
      if (!IsInterface(sound)) continue;
      for (const PlayFigures& play : sound.plays) {
        if (play.full.loudest400ms >= ceiling || play.smallSpeaker.loudest400ms >= smallCeiling) {
          Breach(
              "{} at {:+} semitones ({:.1f}, {:.1f} on a small speaker) is not under the battle's impacts ({:.1f}, "
              "{:.1f})",
              sound.name, play.semitones, play.full.loudest400ms, play.smallSpeaker.loudest400ms, ceiling,
              smallCeiling);
        }
      }
    }
  }

  void Distinct() {
    for (size_t i = 0; i < sounds.size(); ++i) {
      for (size_t j = i + 1; j < sounds.size(); ++j) {
        const double likeness = Spectrogram::Correlation(sounds[i].spectrogram, sounds[j].spectrogram);
        if (likeness > rules.mostLikeness) {
          Breach("{} and {} have spectrograms that correlate at {:.3f}", sounds[i].name, sounds[j].name, likeness);
        }
      }
    }
  }

  const std::vector<SoundFigures>& sounds;
  const MixRules& rules;
  std::vector<std::string> breaches;
};

}  // namespace

std::vector<std::string> MusicUnder(const std::string& database) {
  if (database == kMusic) return {};
  if (database == kMatch) return {std::string(kBattleMusic), std::string(kLobbyMusic)};
  if (database == kInterface) return {std::string(kLobbyMusic)};
  return {std::string(kBattleMusic)};
}

bool IsInterface(const SoundFigures& sound) { return sound.database == kInterface; }

bool IsImpact(const SoundFigures& sound) {
  const bool troop = sound.database != kMusic && sound.database != kInterface && sound.database != kMatch;
  return troop && sound.name.ends_with("/Hit");
}

std::vector<std::string> BreachesOfMix(const std::vector<SoundFigures>& sounds, const MixRules& rules) {
  return Check(sounds, rules).Run();
}

}  // namespace brontel
