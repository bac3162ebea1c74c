#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class SoundSource { Named, Clip, External };
ENUM_NAMES(SoundSource, Named, Clip, External)

// A field that says what to play. Files write a named sound as "Database/Name", anything else as a map.
struct SoundEntry {
  SoundSource source = SoundSource::Named;
  std::string databaseName;
  std::string soundName;
  AudioClip audioClip;
  std::string outputMixerGroup;

  FIELDS(SoundEntry, (), source, databaseName, soundName, audioClip, outputMixerGroup)
};

template <>
struct Codec<SoundEntry> {
  static void Read(const DataTree& tree, SoundEntry& entry, const ReadContext& context);
  static DataTree Write(const SoundEntry& entry);
};

}  // namespace engine
