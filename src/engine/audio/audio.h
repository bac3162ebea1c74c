#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/audio/playback.h"
#include "engine/audio/sound_entry.h"
#include "engine/audio/voice.h"
#include "engine/base/event.h"

namespace engine {

struct ClipSettings {
  std::string group;  // Empty for the group of the clip's database.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

// A voice lives for its sound's length in the world's real time, whether or not there is a device to hear it on.
namespace Audio {

// Each of these gives an absent voice when there is nothing to play. A named sound loops if it was authored to.
Voice Play(std::string_view database, std::string_view name);
Voice Play(const AudioClip& clip, const ClipSettings& settings = {});
// The settings serve an entry that holds a clip.
Voice Play(const SoundEntry& entry, ClipSettings settings = {});

// While paused, voices stand still; while muted, they run on unheard.
bool IsPaused();
void SetPaused(bool paused);
bool IsMuted();
void SetMuted(bool muted);

// Raised with every sound that starts.
Event<const AudioClip&>& OnPlayed();

// Makes the sounds heard that start from now on. False, and a silent game, if there is no device.
bool OpenDevice();
// What the device's limiter has done so far; nothing without a device.
std::optional<LimiterFigures> Limiter();

}  // namespace Audio
}  // namespace engine
