#pragma once

#include <string>

#include "content/properties/attribute_value.h"

namespace korvel {

// One text or picture attribute of the profile. Its id, name and `sync` come from the schema at each load.
class AttributeData {
 public:
  AttributeData() = default;
  // Throws std::invalid_argument for a template.
  explicit AttributeData(const AttributeValue& initValue);

  AttributeType Type() const { return type; }
  AttributeValue Value() const;

  // The wrong kind throws: InvalidCastError when reading, std::invalid_argument when setting.
  const std::string& AsText() const;
  const Sprite& AsSprite() const;
  void SetValue(std::string value);
  void SetValue(Sprite value);

  int id = 0;
  std::string name;
  bool sync = false;

 private:
  void RequireType(AttributeType wanted, std::string_view wantedName) const;

  AttributeType type = AttributeType::String;
  std::string text;
  Sprite sprite;

  FIELDS(AttributeData, (), type, text, sprite)
};

}  // namespace korvel
