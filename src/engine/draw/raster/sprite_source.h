#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/raster/raster_source.h"
#include "engine/draw/sprite.h"

namespace engine {

// What stands behind a Sprite.
class SpriteSource : public RasterSource {
 public:
  // The one source of that key. Art never changes, so the sources are shared by every world.
  static std::shared_ptr<const SpriteSource> Load(std::string_view key);
  static std::shared_ptr<const SpriteSource> FromPicture(Picture picture);

  Vec2 Extent() const override { return bounds.Size(); }

  std::string key;
  Rect bounds;
  Border border;
};

// "file#part@red", taken apart.
struct SpriteKey {
  static SpriteKey Parse(std::string_view key);
  std::string ToString() const;

  std::string_view file;
  std::string_view part;
  bool red = false;
};

}  // namespace engine
