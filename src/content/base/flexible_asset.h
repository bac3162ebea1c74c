#pragma once

#include "content/base/shared_asset_load.h"
#include "engine/draw/sprite.h"

namespace korvel {

// A field that holds a Sprite, Template or DataTree itself, or the key by which it can be loaded.
template <class T>
class FlexibleAsset {
 public:
  // In the reference form it is absent until it has been loaded.
  operator T() const { return useReference || load.Origin().has_value() ? load.template As<T>() : directAsset; }
  Task<> LoadAssetAsync() { return useReference ? load.Load(kType, assetReference) : CompletedTask(); }

  bool useReference = false;
  T directAsset;
  std::string assetReference;

 private:
  static constexpr AssetType kType = std::same_as<T, Sprite>     ? AssetType::Sprite
                                     : std::same_as<T, Template> ? AssetType::SceneNode
                                                                 : AssetType::Data;
  SharedAssetLoad load;

  FIELDS(FlexibleAsset, (), useReference, directAsset, assetReference)
};

}  // namespace korvel
