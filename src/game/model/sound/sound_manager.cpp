/*
 * Plays the game's music and sounds and applies the stored volumes to the mixer. Music is guarded
 * by a flag so that one track runs at a time. General sounds are limited by a counter per name,
 * and troop sounds by a window of recent play times per database and name. Delays before sounds
 * run in real time, while the limits are measured in scaled time.
 */
#include "game/model/sound/sound_manager.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/data/preferences.h"
#include "engine/tween/tweens.h"
#include "game/model/sound/lobby_mix.h"
#include "game/model/sound/sound_settings.h"

namespace brontel {
namespace {

constexpr float kMusicDelay = 0.05f;
constexpr float kLostBattleDelay = 1;
constexpr float kQuietest = 0.0001f;

void SetMixer(std::string_view parameter, float volume, float stored) {
  if (volume == SoundManager::kStoredVolume) volume = stored;
  // Volume is a linear factor turned into decibels: 1 gives 0, 0.1 gives -20. The lower bound
  // makes 0 come out as -80, where the logarithm would otherwise be minus infinity.
  Mixer::SetVolume(parameter, 20 * std::log10(std::clamp(volume, kQuietest, 1.0f)));
}

}  // namespace

void SoundManager::OnAttached() {
  // Both volumes must be read before ApplyVolume, which takes them from these fields.
  bgmVolume = Preferences::GetFloat(SoundSettings::kBgmVolumeKey, SoundSettings::kDefaultVolume);
  sfxVolume = Preferences::GetFloat(SoundSettings::kSfxVolumeKey, SoundSettings::kDefaultVolume);
  ApplyVolume();
  LobbyMix::Enter();
  StartMusic();
}

Routine SoundManager::StartMusic() {
  co_await Seconds(kMusicDelay);
  PlayMusic(MainBGM);
}

void SoundManager::SetBGMVolume(float volume) const { SetMixer(Mixer::kMusic, volume, bgmVolume); }

void SoundManager::SetSFXVolume(float volume) const { SetMixer(Mixer::kSfx, volume, sfxVolume); }

void SoundManager::ApplyVolume() const {
  SetBGMVolume(kStoredVolume);
  SetSFXVolume(kStoredVolume);
}

void SoundManager::PlayMusic(const SoundEntry& music) {
  LogInfo("PlayMusic");
  // While the flag is set, a call does nothing, even for another track; StopBGM must come first.
  if (!std::exchange(isPlayingBGM, true)) musicController = Audio::Play(music);
}

void SoundManager::StopBGM() {
  musicController.Stop();
  isPlayingBGM = false;
}

void SoundManager::PlayTouchSound() const { Audio::Play(TouchSound); }

Task<> SoundManager::PlaySound(SoundEntry sound, float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  const AudioClip clip = AudioClip::Find(sound.databaseName, sound.soundName);
  if (!clip) co_return;

  // The first play of a name is not counted, though its end is.
  const auto [entry, isFirst] = sfxCounter.try_emplace(sound.soundName);
  // This reference is used again after the clip's length has passed, so sfxCounter must keep its
  // entries in place while other names are added.
  SoundGroupInfo& plays = entry->second;
  if (!isFirst) {
    if (plays.Counter > MaxNumberOfSFX || ScaledTime() - plays.TopLastEnd <= TimeThreshold) co_return;
    ++plays.Counter;
  }
  Audio::Play(sound);
  co_await RealSeconds(clip.Length());
  // With MaxNumberOfSFX at 3, a play that ends while the counter is 2 or more marks the time, and
  // for TimeThreshold afterwards further plays of that name are dropped.
  if (plays.Counter >= MaxNumberOfSFX - 1) plays.TopLastEnd = ScaledTime();
  --plays.Counter;
}

void SoundManager::PlayTroopSound(const TroopsConfig::TroopConfig& troop, TroopVariant variant,
                                  TroopsConfig::SoundType type, const Handler<Voice>& onLoop) {
  for (const auto& sound : troop.soundConfig) {
    if (sound.Type != type || sound.Variant() != variant) continue;
    if (sound.Delay > 0) {
      // The callback holds copies of the name, the sound and the handler, since the caller's
      // objects may be gone when it runs.
      tween::After(this, sound.Delay, [this, database = troop.name, sound, onLoop] {
        PlayLimited(database, sound, onLoop);
      }).InRealTime();
    } else {
      PlayLimited(troop.name, sound, onLoop);
    }
  }
}

void SoundManager::PlayLimited(const std::string& database, const TroopsConfig::TroopSoundConfig& sound,
                               const Handler<Voice>& onLoop) {
  // A loop needs a receiver for its voice, so without one it is neither started nor counted.
  if (sound.IsLoop && !onLoop) return;
  const double now = ScaledTime();
  auto& playTimes = troopSfxCounter[database + ":" + sound.SoundName].playTimes;
  while (!playTimes.empty() && now - playTimes.front() > sound.Threshold) playTimes.pop_front();
  // With Count 2 and Threshold 0.5, plays at 0 and 0.2 sound and one at 0.4 is dropped without
  // being recorded. At 0.6 the first has left the window, so that play sounds.
  if (std::ssize(playTimes) >= sound.Count) return;
  playTimes.push_back(now);
  const Voice voice = Audio::Play(database, sound.SoundName);
  if (sound.IsLoop) onLoop(voice);
}

void SoundManager::PlayMatchLoadSceneSound(int lastLoserId) {
  // Any other id stays silent. The one second delay is in real time, so a changed time scale does
  // not stretch it.
  if (lastLoserId == 0) PlaySound(MatchLoseBattleSound, kLostBattleDelay);
}

}  // namespace brontel
