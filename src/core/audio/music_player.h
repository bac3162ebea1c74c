#pragma once

#include "core/audio/sound_player.h"

namespace korvel {

// Plays one track. All players share the one music now playing, so starting a track ends the one before.
class MusicPlayer : public SoundPlayer {
 public:
  MusicPlayer() { playOnStart = true; }

  using SoundPlayer::Play;
  // Does nothing when a track of the same database and sound names was the last to be started, even if it has ended
  // or never sounded.
  void Play() override;
  // Stops the music now playing, whoever started it.
  void Stop(bool withFading);

  static void FadeIn(const Voice& controller, float endValue, float duration);
  // Stops the voice afterwards.
  static void FadeOut(const Voice& controller, float duration);

  bool playWithFading = true;
  float fadingDuration = 0.5f;
  SoundEntry musicData;

  FIELDS(MusicPlayer, (SoundPlayer), playWithFading, fadingDuration, musicData)
};

}  // namespace korvel
