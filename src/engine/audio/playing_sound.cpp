/*
 * Steers a channel through its atomics, or just keeps the books when there is none.
 */
#include "engine/audio/playing_sound.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/playback.h"
#include "engine/base/log.h"

namespace engine {

float PlayingSound::Gain(bool muted) const { return muted ? 0 : volume * Mixer::Gain(group); }

void PlayingSound::ApplyGain(bool muted) const {
  if (channel) channel->gain = Gain(muted);
}

void PlayingSound::Stop() {
  if (channel) channel->stopped = true;
  End();
}

void PlayingSound::End() {
  over = true;
  // Emptied before the call, so a second End, even from within the callback, does not run it
  // again.
  if (const auto callback = std::exchange(onStop, nullptr)) Guarded("A voice's stop callback", callback);
}

}  // namespace engine
