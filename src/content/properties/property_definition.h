#pragma once

#include "content/properties/property_kinds.h"

namespace korvel {

enum class PropertyType { Stat, Attribute, Reference, Enum, AssetReference, SyncTime };

// A property of any kind, for editing a schema as one list. It shares the definition that it wraps; only the slot
// that `type` names is meaningful.
class PropertyDefinition {
 public:
  // A new stat, with a new definition in every slot so that the kind can be switched.
  PropertyDefinition();
  explicit PropertyDefinition(std::shared_ptr<StatDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<AttributeDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<ReferenceDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<AssetRefDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<EnumPropertyDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<SynchronizableTimeDefinition> definition);

  // The setters do nothing for a kind that lacks the field.
  int Id() const;
  std::string Name() const;
  void SetName(const std::string& value);
  std::string ValueType() const;
  std::string DisplayName() const;
  void SetDisplayName(const std::string& value);
  Sprite DisplayIcon() const;
  void SetDisplayIcon(const Sprite& value);
  int ColWidth() const;
  void SetColWidth(int value);
  bool Sync() const { return _sync; }
  void SetSync(bool value);

  PropertyType type = PropertyType::Stat;
  std::shared_ptr<StatDefinition> statDefinition;
  std::shared_ptr<AttributeDefinition> attributeDefinition;
  std::shared_ptr<ReferenceDefinition> referenceDefinition;
  std::shared_ptr<AssetRefDefinition> assetReferenceDefinition;
  std::shared_ptr<EnumPropertyDefinition> enumPropertyDefinition;
  std::shared_ptr<SynchronizableTimeDefinition> synchronizableTimeDefinition;
  bool deletable = true;
  bool drawSync = true;

 private:
  // Calls `visit` with the wrapped definition, if it accepts that kind.
  template <class Visitor>
  void Visit(Visitor visit) const;

  bool _sync = false;
};

}  // namespace korvel
