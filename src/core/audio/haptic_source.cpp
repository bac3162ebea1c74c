/*
 * Fires a haptic and stamps its time; refused calls leave the stamp, so they don't prolong the
 * wait.
 */
#include "core/audio/haptic_source.h"

#include "core/audio/audio_hooks.h"

namespace korvel {

void HapticSource::Play() {
  if (!Local<AudioHooks>().hapticOn() || lastTime.AddSeconds(interval) >= UtcNow()) return;
  lastTime = UtcNow();
  DoHaptic(type);
}

}  // namespace korvel
