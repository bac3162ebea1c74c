#pragma once

#include <string>

#include "core/audio/sound_player.h"

namespace korvel {

// Plays one sound effect, one voice at a time.
class SoundEffectPlayer : public SoundPlayer {
 public:
  using SoundPlayer::Play;
  void Play() override;
  void Stop() const { soundController.Stop(); }

  // The same for all players of one sound.
  std::string Id() const;
  // Whether a single-channel player started that sound too short a while ago.
  static bool CheckSingleChannel(const std::string& key);

  // Among all such players, the sound starts at most once in `skipDuration` scaled seconds.
  bool singleChannel = false;
  float skipDuration = 0.1f;
  SoundEntry soundData;

 private:
  Voice soundController;

  FIELDS(SoundEffectPlayer, (SoundPlayer), singleChannel, skipDuration, soundData)
};

}  // namespace korvel
