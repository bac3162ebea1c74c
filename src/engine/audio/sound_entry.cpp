/*
 * Reads an entry field by field from a map, or through AudioClip from anything else.
 */
#include "engine/audio/sound_entry.h"

namespace engine {

void Codec<SoundEntry>::Read(const DataTree& tree, SoundEntry& entry, const ReadContext& context) {
  if (tree.IsMap()) return detail::FieldsOf<SoundEntry>().Read(tree, &entry, context);
  // Clears what the entry held before; if the clip is none, both names stay empty.
  entry = {};
  if (const AudioClip clip = FromTree<AudioClip>(tree)) {
    const size_t slash = clip.Name().rfind('/');
    entry.databaseName = clip.Name().substr(0, slash);
    entry.soundName = clip.Name().substr(slash + 1);
  }
}

DataTree Codec<SoundEntry>::Write(const SoundEntry& entry) { return detail::FieldsOf<SoundEntry>().Write(&entry); }

}  // namespace engine
