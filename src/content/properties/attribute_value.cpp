/*
 * Guards a value that has a slot for each kind and a tag naming the kind in use. Casts and setters
 * call Require before they touch a slot, so a mismatch throws and leaves the value as it was.
 * SetValue never changes the kind; for that, assign a newly built AttributeValue.
 */
#include "content/properties/attribute_value.h"

namespace korvel {

AttributeValue::operator std::string() const {
  Require(AttributeType::String, "string");
  return text;
}

AttributeValue::operator Sprite() const {
  Require(AttributeType::Sprite, "sprite");
  return sprite;
}

AttributeValue::operator Template() const {
  Require(AttributeType::SceneNode, "SceneNode");
  return template_;
}

void AttributeValue::SetValue(std::string value) {
  Require(AttributeType::String, "string");
  text = std::move(value);
}

void AttributeValue::SetValue(Sprite value) {
  Require(AttributeType::Sprite, "Sprite");
  sprite = std::move(value);
}

void AttributeValue::SetValue(Template value) {
  Require(AttributeType::SceneNode, "SceneNode");
  template_ = std::move(value);
}

// Only the tags decide; `wantedName` serves the message alone.
void AttributeValue::Require(AttributeType wanted, std::string_view wantedName) const {
  if (type == wanted) return;
  throw InvalidCastError(
      fmt::format("Cannot cast this AttributeValue instance into a {}, because it contains a {} value.", wantedName,
                  EnumName(type)));
}

}  // namespace korvel
