#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace korvel {

enum class AttributeType { String, Sprite, SceneNode };
ENUM_NAMES(AttributeType, String, Sprite, SceneNode)

// The value of an attribute: a text, a sprite or a template. A cast or SetValue of another kind throws
// InvalidCastError.
class AttributeValue {
 public:
  AttributeValue() = default;
  AttributeValue(std::string text) : text(std::move(text)) {}
  AttributeValue(const char* text) : text(text) {}
  AttributeValue(Sprite sprite) : type(AttributeType::Sprite), sprite(std::move(sprite)) {}
  AttributeValue(Template value) : type(AttributeType::SceneNode), template_(std::move(value)) {}

  explicit operator std::string() const;
  explicit operator Sprite() const;
  explicit operator Template() const;

  void SetValue(std::string value);
  void SetValue(Sprite value);
  void SetValue(Template value);

  AttributeType Type() const { return type; }
  // These three do not look at the kind.
  const std::string& AsString() const { return text; }
  const Sprite& AsSprite() const { return sprite; }
  const Template& AsTemplate() const { return template_; }

 private:
  void Require(AttributeType wanted, std::string_view wantedName) const;

  AttributeType type = AttributeType::String;
  std::string text;
  Sprite sprite;
  Template template_;

  FIELDS(AttributeValue, (), type, text, sprite, template_)
};

}  // namespace korvel
