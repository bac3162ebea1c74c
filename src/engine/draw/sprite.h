#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

struct Picture;
struct ReadContext;
class DataTree;
class SpriteSource;

// The rim of a nine-slice sprite that keeps its size when the sprite is stretched.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Border&) const = default;
};

// A picture to draw, or none. Cheap to copy and to compare; nothing is rasterised until it is drawn.
//
// A key is a path under assets/art/ without ".svg", then optionally "#part" for one top-level <g id="part">
// of that file, then optionally "@red" for the opponent's colours: "troops/knight#head@red".
class Sprite {
 public:
  Sprite() = default;

  // Throws, saying what is wrong, when the key names nothing. The empty key gives none.
  static Sprite Load(std::string_view key);
  // None when the key names nothing.
  static Sprite Find(std::string_view key);
  // A sprite of one unit to the pixel, with its origin in the middle and no key.
  static Sprite FromPicture(Picture picture);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Empty for none.
  const std::string& Key() const;
  // In art units (those of the SVG), y up, with the sprite's origin at (0, 0).
  Rect Bounds() const;
  Vec2 Size() const;
  Border Borders() const;

  // Another part of the same file in the same colours; throws when there is no such part.
  Sprite Part(std::string_view name) const;
  // The same drawing in the opponent's colours.
  Sprite Red() const;

  const std::shared_ptr<const SpriteSource>& Source() const { return source; }

 private:
  explicit Sprite(std::shared_ptr<const SpriteSource> source) : source(std::move(source)) {}

  std::shared_ptr<const SpriteSource> source;
};

template <class T>
struct Codec;

// As its key. An unknown key is a mistake in an authored file, and reads as none from a save.
template <>
struct Codec<Sprite> {
  static void Read(const DataTree& tree, Sprite& value, const ReadContext& context);
  static DataTree Write(const Sprite& value);
};

}  // namespace engine
