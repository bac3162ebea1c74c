/*
 * Turns an asset type and a key into a loaded asset held in a std::any. Load starts one shared
 * task, which waits for a frame and then picks the loader by type. An empty key or a missing
 * template or sound throws a DataError inside that task.
 */
#include "content/base/shared_asset_load.h"

#include "core/pool_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/assets.h"
#include "engine/draw/sprite.h"

namespace korvel {
namespace {

std::any LoadTemplate(const std::string& key) {
  if (!Template::Exists(key)) throw DataError(fmt::format("There is no template '{}'", key));
  const Template loaded(key);
  PoolSystem::SetObject(key, loaded);
  return loaded;
}

std::any LoadSound(const std::string& key) {
  // For "ui/click" the database is "ui" and the sound "click". Without a slash, npos + 1 wraps to
  // 0 and the whole key serves as both.
  const std::size_t slash = key.find('/');
  const AudioClip clip = AudioClip::Find(key.substr(0, slash), key.substr(slash + 1));
  if (!clip) throw DataError(fmt::format("There is no sound '{}'", key));
  return clip;
}

std::any LoadByKey(AssetType type, const std::string& key) {
  if (key.empty()) throw DataError("The asset reference is empty");
  switch (type) {
    case AssetType::Sprite:
      return Sprite::Load(key);
    case AssetType::SceneNode:
      return LoadTemplate(key);
    case AssetType::Sound:
      return LoadSound(key);
    case AssetType::Data:
      return Assets::Load(key);
  }
  throw DataError(fmt::format("'{}' is of no known asset type", key));
}

}  // namespace

Task<> SharedAssetLoad::Load(AssetType type, std::string key) {
  // A load that is running or has succeeded is shared, and the new arguments are ignored. After a
  // failure origin is still empty, so a new load starts.
  if (!origin.has_value() && loading.IsDone()) loading = LoadNextFrame(type, std::move(key));
  return loading;
}

Task<> SharedAssetLoad::LoadNextFrame(AssetType type, std::string key) {
  co_await NextFrame();
  origin = LoadByKey(type, key);
}

}  // namespace korvel
