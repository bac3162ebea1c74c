#pragma once

#include <any>
#include <string>

#include "core/prelude.h"

namespace korvel {

// What an asset's key names: a Sprite, a Template, an AudioClip ("database/sound") or a YAML file's DataTree.
enum class AssetType { Sprite, SceneNode, Sound, Data };
ENUM_NAMES(AssetType, Sprite, SceneNode, Sound, Data)

// One asset, loaded once for any number of callers. A failed load fails them all, and the next call tries again.
class SharedAssetLoad : public Object {
 public:
  // A template is also entered in the pool under its key.
  Task<> Load(AssetType type, std::string key);

  // Empty until the load has finished.
  const std::any& Origin() const { return origin; }

  // An absent T when nothing is loaded or it is of another type.
  template <class T>
  T As() const {
    const T* asset = std::any_cast<T>(&origin);
    return asset ? *asset : T{};
  }

 private:
  Task<> LoadNextFrame(AssetType type, std::string key);

  std::any origin;
  Task<> loading;
};

}  // namespace korvel
