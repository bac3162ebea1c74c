/*
 * Every operation asks Playing for an owning pointer, which keeps the sound alive for the length
 * of the call. A sound that is gone or over gives null, and then setters do nothing and Volume
 * gives 0.
 */
#include "engine/audio/voice.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/playing_sound.h"

namespace engine {

Voice::operator bool() const { return Playing() != nullptr; }

float Voice::Volume() const {
  const auto playing = Playing();
  return playing ? playing->volume : 0;
}

void Voice::SetVolume(float volume) const {
  if (const auto playing = Playing()) {
    // Stored even while muted, so Volume still gives it back; 1.5 is kept as 1.
    playing->volume = std::clamp(volume, 0.0f, 1.0f);
    playing->ApplyGain(Audio::IsMuted());
  }
}

void Voice::SetStopCallback(Handler<> callback) const {
  if (const auto playing = Playing()) playing->onStop = std::move(callback);
}

void Voice::Stop() const {
  if (const auto playing = Playing()) playing->Stop();
}

std::shared_ptr<PlayingSound> Voice::Playing() const {
  auto playing = sound.lock();
  return playing && !playing->over ? playing : nullptr;
}

}  // namespace engine
