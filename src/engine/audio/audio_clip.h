#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/codec.h"

namespace engine {

struct SoundRecipe;

// One authored sound, or none. Files name it "Database/Name".
class AudioClip {
 public:
  AudioClip() = default;

  // From assets/sounds/<database>.yaml; none for an unknown database or name. Throws DataError for a broken file.
  static AudioClip Find(std::string_view database, std::string_view name);
  // Every sound of every database. Throws DataError for a broken file.
  static std::vector<AudioClip> All();

  explicit operator bool() const { return recipe != nullptr; }

  // "Database/Name".
  const std::string& Name() const { return name; }
  // The mixer parameter that its database names.
  const std::string& Group() const { return group; }
  // Seconds, of one round for a loop; 0 for none.
  float Length() const;
  bool Loops() const;
  const std::shared_ptr<const SoundRecipe>& Recipe() const { return recipe; }

 private:
  static const OrderedMap<std::string, AudioClip>& Database(std::string_view database);

  std::string name;
  std::string group;
  std::shared_ptr<const SoundRecipe> recipe;
};

template <>
struct Codec<AudioClip> {
  static void Read(const DataTree& tree, AudioClip& clip, const ReadContext&);
  static DataTree Write(const AudioClip& clip);
};

}  // namespace engine
