/*
 * Answers for a sprite from the shared source behind it, or with empty values when there is none.
 * Other parts and colours come from editing the key and loading the result.
 */
#include "engine/draw/sprite.h"

#include <stdexcept>

#include "engine/data/codec.h"
#include "engine/draw/raster/sprite_source.h"

namespace engine {

Sprite Sprite::Load(std::string_view key) { return key.empty() ? Sprite() : Sprite(SpriteSource::Load(key)); }

Sprite Sprite::Find(std::string_view key) {
  try {
    return Load(key);
  } catch (const std::runtime_error&) {
    // Other kinds of exception still pass through.
    return {};
  }
}

Sprite Sprite::FromPicture(Picture picture) {
  return picture.pixels.empty() ? Sprite() : Sprite(SpriteSource::FromPicture(std::move(picture)));
}

const std::string& Sprite::Key() const {
  // Static, because the function returns a reference even when there is no source.
  static const std::string kNoKey;
  return source ? source->key : kNoKey;
}

Rect Sprite::Bounds() const { return source ? source->bounds : Rect{}; }

Vec2 Sprite::Size() const { return source ? source->Extent() : Vec2(0, 0); }

Border Sprite::Borders() const { return source ? source->border : Border{}; }

Sprite Sprite::Part(std::string_view name) const {
  // The parsed key holds views into this sprite's own key string, which its source keeps alive
  // until ToString has run.
  SpriteKey key = SpriteKey::Parse(Key());
  key.part = name;
  return Load(key.ToString());
}

Sprite Sprite::Red() const {
  // None and sprites made from a picture have no key to change, so they stay as they are.
  if (Key().empty()) return *this;
  SpriteKey key = SpriteKey::Parse(Key());
  key.red = true;
  return Load(key.ToString());
}

void Codec<Sprite>::Read(const DataTree& tree, Sprite& value, const ReadContext&) {
  const std::string key = tree.IsNull() ? "" : tree.AsText();
  try {
    value = tree.IsAuthored() ? Sprite::Load(key) : Sprite::Find(key);
  } catch (const std::runtime_error& error) {
    tree.Fail(error.what());
  }
}

DataTree Codec<Sprite>::Write(const Sprite& value) { return value.Key(); }

}  // namespace engine
