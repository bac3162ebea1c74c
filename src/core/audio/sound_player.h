#pragma once

#include "core/prelude.h"
#include "engine/audio/sound_entry.h"
#include "engine/audio/voice.h"

namespace korvel {

// What the players of music and of effects share: the settings of a voice, and starting by themselves.
class SoundPlayer : public Component {
 public:
  virtual void Play() = 0;
  // Starts one voice; absent when the entry cannot be played.
  Voice Play(const SoundEntry& entry) const;

  void OnFirstFrame() override;
  void OnEnabled() override;

  // Plays in its first frame and whenever it is enabled again, after `delayOnStart` real seconds.
  bool playOnStart = false;
  float delayOnStart = 0;
  // These serve an entry that holds a clip; a named sound has its own settings.
  bool loop = false;
  float volume = 1;
  float pitch = 1;

 private:
  void StartByItself();

  bool initialized = false;

  FIELDS(SoundPlayer, (Component), playOnStart, delayOnStart, loop, volume, pitch)
};

}  // namespace korvel
