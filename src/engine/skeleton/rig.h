#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/codec.h"
#include "engine/draw/sprite.h"
#include "engine/skeleton/clip.h"

namespace engine {

// A cut-out figure from assets/rigs/: bones, the parts of a drawing that hang on them, and clips. It never changes,
// and all skeletons that show it share it.
struct Rig {
  static constexpr std::size_t kMaxBones = 32;

  struct Bone {
    std::string name;
    int parent = -1;  // Always an earlier bone.
    Vec2 pivot;       // In art units, y up.
    float alpha = 1;  // At rest.
  };

  struct Part {
    bool IsIn(std::string_view skin) const;

    Sprite sprite;
    Sprite redSprite;
    int bone = 0;
    std::vector<std::string> skins;  // Empty for all.
    std::string switchName;          // Drawn only while the skeleton's child node of this name is active.
  };

  // By its path under assets/rigs/, once per world. Throws DataError.
  static std::shared_ptr<const Rig> Load(const std::string& name);

  // Throws when there is no such clip.
  const Clip& GetClip(std::string_view clipName) const;
  const Clip* FindClip(std::string_view clipName) const;

  std::string name;
  float pixelsPerUnit = 0;
  std::vector<Bone> bones;
  std::vector<Part> parts;  // From back to front.
  std::vector<Clip> clips;
};

// Authored as the rig's name.
template <>
struct Codec<std::shared_ptr<const Rig>> {
  static void Read(const DataTree& tree, std::shared_ptr<const Rig>& value, const ReadContext&);
  static DataTree Write(const std::shared_ptr<const Rig>& value);
};

}  // namespace engine
