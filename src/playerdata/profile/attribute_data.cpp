/*
 * Keeps one profile attribute as either a text or a sprite. The kind comes from the value that the
 * attribute is built from, and no setter changes it. Typed readers and setters check the kind
 * first, so a mismatch throws and leaves the stored value as it was.
 */
#include "playerdata/profile/attribute_data.h"

#include <stdexcept>

#include "core/prelude.h"

namespace korvel {

AttributeData::AttributeData(const AttributeValue& initValue) : type(initValue.Type()) {
  if (type == AttributeType::String) {
    text = initValue.AsString();
  } else if (type == AttributeType::Sprite) {
    sprite = initValue.AsSprite();
  } else {
    throw std::invalid_argument("initValue only Sprite and String type");
  }
}

AttributeValue AttributeData::Value() const {
  if (type == AttributeType::String) return AttributeValue(text);
  // The constructor admits two kinds only, but `type` is also a listed field; another kind gives a
  // default value here instead of an exception.
  return type == AttributeType::Sprite ? AttributeValue(sprite) : AttributeValue();
}

const std::string& AttributeData::AsText() const {
  RequireType(AttributeType::String, "string");
  return text;
}

const Sprite& AttributeData::AsSprite() const {
  RequireType(AttributeType::Sprite, "sprite");
  return sprite;
}

void AttributeData::SetValue(std::string value) {
  if (type != AttributeType::String) throw std::invalid_argument("SetValue for string type only");
  text = std::move(value);
}

void AttributeData::SetValue(Sprite value) {
  if (type != AttributeType::Sprite) throw std::invalid_argument("SetValue for Sprite type only");
  sprite = std::move(value);
}

void AttributeData::RequireType(AttributeType wanted, std::string_view wantedName) const {
  if (type == wanted) return;
  throw InvalidCastError(
      fmt::format("Cannot cast this AttributeValue instance into a {}, because it contains a {} value.", wantedName,
                  EnumName(type)));
}

}  // namespace korvel
