#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/singleton_component.h"
#include "engine/audio/sound_entry.h"
#include "engine/audio/voice.h"
#include "game/model/config/troops_config.h"

namespace brontel {

// Plays the game's music and sounds, and keeps a burst of one sound from piling up. Delays are real seconds.
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  // As a volume: the one that was stored when the manager began.
  static constexpr float kStoredVolume = -1000;

  void OnAttached() override;
  // Silences the music until SoundSettings are applied.
  void OnEnabled() override { SetBGMVolume(0); }

  // 0 to 1.
  void SetBGMVolume(float volume) const;
  void SetSFXVolume(float volume) const;
  void ApplyVolume() const;

  // Ignored while music plays.
  void PlayMusic(const SoundEntry& music);
  void StopBGM();

  // Outside the limits.
  void PlayTouchSound() const;
  Task<> PlaySound(SoundEntry sound, float delay = 0);
  // Every sound of that type that the troop has. A loop starts only if `onLoop` is still there to take its voice.
  void PlayTroopSound(const TroopsConfig::TroopConfig& troop, TroopVariant variant, TroopsConfig::SoundType type,
                      const Handler<Voice>& onLoop = {});

  void PlayMatchStartSound() { PlaySound(MatchStartSound); }
  void PlayBattleStartSound() { PlaySound(BattleStartSound); }
  void PlayCardSelectSound() { PlaySound(CardSelectSound); }
  // At the end of a battle round; it sounds only if the user lost.
  void PlayMatchLoadSceneSound(int lastLoserId);

  int MaxNumberOfSFX = 10;
  // Seconds for which a sound rests after it has reached that limit.
  float TimeThreshold = 0.5f;

  SoundEntry MainBGM;
  SoundEntry TouchSound;
  SoundEntry TabChangeSound;
  SoundEntry PopupAppearSound;
  SoundEntry PopupCloseSound;
  SoundEntry CoinCollectSound;
  SoundEntry CoinCollectPunchSound;
  SoundEntry CardDisappearSound;
  SoundEntry CardDrawSound;
  SoundEntry CardSelectSound;
  SoundEntry MatchWinSound;
  SoundEntry MatchLoseSound;
  SoundEntry MatchFoundSound;
  SoundEntry MatchMakingRollSound;
  SoundEntry MatchStartSound;
  SoundEntry MatchLoadSceneSound;
  SoundEntry MatchLoseBattleSound;
  SoundEntry BattleStartSound;
  SoundEntry TroopAppearSound;

 private:
  struct SoundGroupInfo {
    int Counter = 0;
    double TopLastEnd = 0;
  };

  struct SoundPlayInfo {
    std::deque<double> playTimes;
  };

  Routine StartMusic();
  void PlayLimited(const std::string& database, const TroopsConfig::TroopSoundConfig& sound,
                   const Handler<Voice>& onLoop);

  float bgmVolume = 1;
  float sfxVolume = 1;
  std::map<std::string, SoundGroupInfo> sfxCounter;
  std::map<std::string, SoundPlayInfo> troopSfxCounter;
  bool isPlayingBGM = false;
  Voice musicController;

  FIELDS(SoundManager, (SingletonComponent), MaxNumberOfSFX, TimeThreshold, MainBGM, TouchSound, TabChangeSound,
         PopupAppearSound, PopupCloseSound, CoinCollectSound, CoinCollectPunchSound, CardDisappearSound, CardDrawSound,
         CardSelectSound, MatchWinSound, MatchLoseSound, MatchFoundSound, MatchMakingRollSound, MatchStartSound,
         MatchLoadSceneSound, MatchLoseBattleSound, BattleStartSound, TroopAppearSound)
};

}  // namespace brontel
