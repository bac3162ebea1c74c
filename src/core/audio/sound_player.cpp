/*
 * Starts voices for the derived players and runs their start without a caller. OnEnabled does
 * nothing until OnFirstFrame has set `initialized`, so an enabling before the first frame does not
 * start the sound twice.
 */
#include "core/audio/sound_player.h"

#include "core/audio/audio_hooks.h"
#include "engine/audio/audio.h"
#include "engine/tween/tweens.h"

namespace korvel {

Voice SoundPlayer::Play(const SoundEntry& entry) const {
  if (entry.source == SoundSource::External && Local<AudioHooks>().config().verboseLog) {
    LogInfo("The sound '{}' belongs to an external audio manager and is not played", entry.soundName);
  }
  // The log above does not end the call; an external entry is still passed on.
  return Audio::Play(entry, {.volume = volume, .pitch = pitch, .loop = loop});
}

void SoundPlayer::OnFirstFrame() {
  initialized = true;
  StartByItself();
}

void SoundPlayer::OnEnabled() {
  if (initialized) StartByItself();
}

void SoundPlayer::StartByItself() {
  if (!playOnStart) return;
  if (delayOnStart > 0) {
    tween::After(this, delayOnStart, [this] { Play(); }).InRealTime();
  } else {
    Play();
  }
}

}  // namespace korvel
