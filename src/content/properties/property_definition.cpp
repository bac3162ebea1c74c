/*
 * Presents six kinds of property definition through one set of accessors. Apart from ValueType, a
 * getter sets a default and hands Visit a lambda, which runs on the definition that `type`
 * selects, if there is one. The lambda's parameter decides which kinds take part, so for a kind it
 * does not accept a getter returns its default and a setter leaves the definition alone.
 */
#include "content/properties/property_definition.h"

#include "content/definitions/user_property_asset.h"

namespace korvel {
namespace {

// The icon accessors rely on this test too, so a definition type with a displayName must also have
// a displayIcon, or they do not compile.
template <class T>
concept Displayed = requires(T definition) { definition.displayName; };

template <class T>
concept Synced = requires(T definition) { definition.sync; };

}  // namespace

// Although this method is const, visitors may change the definition: the constness covers the
// pointers, not what they point to. The setters depend on that.
template <class Visitor>
void PropertyDefinition::Visit(Visitor visit) const {
  const auto offer = [&](PropertyType kind, const auto& definition) {
    // Decided at compile time for each kind: one that the visitor's parameter rejects drops out
    // instead of breaking the build.
    if constexpr (requires { visit(*definition); }) {
      // After the default constructor every slot is filled, so the kind has to match as well. The
      // null test covers a property built from one definition, whose other slots are not filled.
      if (kind == type && definition) visit(*definition);
    }
  };
  offer(PropertyType::Stat, statDefinition);
  offer(PropertyType::Attribute, attributeDefinition);
  offer(PropertyType::Reference, referenceDefinition);
  offer(PropertyType::AssetReference, assetReferenceDefinition);
  offer(PropertyType::Enum, enumPropertyDefinition);
  offer(PropertyType::SyncTime, synchronizableTimeDefinition);
}

// Gives each slot a fresh definition, so that one is there whichever kind `type` names.
PropertyDefinition::PropertyDefinition()
    : statDefinition(std::make_shared<StatDefinition>("")),
      attributeDefinition(std::make_shared<AttributeDefinition>("", AttributeType::String)),
      referenceDefinition(std::make_shared<ReferenceDefinition>("")),
      assetReferenceDefinition(std::make_shared<AssetRefDefinition>("")),
      enumPropertyDefinition(std::make_shared<EnumPropertyDefinition>("")),
      synchronizableTimeDefinition(std::make_shared<SynchronizableTimeDefinition>("")) {}

// Reads fields of the definition, so it must not be null; the same holds for the attribute and
// time versions. The other three only store the pointer.
PropertyDefinition::PropertyDefinition(std::shared_ptr<StatDefinition> definition)
    : statDefinition(definition), deletable(definition->deletable), _sync(definition->sync) {}

// The pointer is copied into its slot, not moved, because the members after it still read from the
// definition. `drawSync` is true only for a text attribute other than the user id.
PropertyDefinition::PropertyDefinition(std::shared_ptr<AttributeDefinition> definition)
    : type(PropertyType::Attribute),
      attributeDefinition(definition),
      deletable(definition->deletable),
      drawSync(definition->name != UserPropertyDefinition::kUserId && definition->type == AttributeType::String),
      _sync(definition->sync) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<ReferenceDefinition> definition)
    : type(PropertyType::Reference), referenceDefinition(std::move(definition)) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<AssetRefDefinition> definition)
    : type(PropertyType::AssetReference), assetReferenceDefinition(std::move(definition)) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<EnumPropertyDefinition> definition)
    : type(PropertyType::Enum), enumPropertyDefinition(std::move(definition)) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<SynchronizableTimeDefinition> definition)
    : type(PropertyType::SyncTime),
      synchronizableTimeDefinition(definition),
      deletable(definition->deletable),
      _sync(definition->sync) {}

// Stays kNoId when the selected slot is empty.
int PropertyDefinition::Id() const {
  int id = kNoId;
  Visit([&](const BaseData& definition) { id = definition.id; });
  return id;
}

std::string PropertyDefinition::Name() const {
  std::string name;
  Visit([&](const BaseData& definition) { name = definition.name; });
  return name;
}

void PropertyDefinition::SetName(const std::string& value) {
  Visit([&](BaseData& definition) { definition.name = value; });
}

// Goes to the slot directly instead of through Visit, so for a stat, an attribute or an asset
// reference the slot that `type` names must be filled.
std::string PropertyDefinition::ValueType() const {
  switch (type) {
    case PropertyType::Stat:
      return EnumName(statDefinition->type);
    case PropertyType::Attribute:
      return EnumName(attributeDefinition->type);
    case PropertyType::Reference:
      return "Item";
    case PropertyType::Enum:
      return "Enum";
    case PropertyType::AssetReference:
      return EnumName(assetReferenceDefinition->type);
    case PropertyType::SyncTime:
      return "Time";
  }
  return "";
}

std::string PropertyDefinition::DisplayName() const {
  // A Displayed definition replaces this default even if its own name is empty, so the default
  // shows only when the lambda does not run.
  std::string displayName = type == PropertyType::Reference ? "Item Id" : "";
  Visit([&](const Displayed auto& definition) { displayName = definition.displayName; });
  return displayName;
}

void PropertyDefinition::SetDisplayName(const std::string& value) {
  Visit([&](Displayed auto& definition) { definition.displayName = value; });
}

Sprite PropertyDefinition::DisplayIcon() const {
  Sprite icon;
  Visit([&](const Displayed auto& definition) { icon = definition.displayIcon; });
  return icon;
}

void PropertyDefinition::SetDisplayIcon(const Sprite& value) {
  Visit([&](Displayed auto& definition) { definition.displayIcon = value; });
}

int PropertyDefinition::ColWidth() const {
  int width = kDefaultColWidth;
  // An unconstrained parameter accepts every kind, so each definition type needs a colWidth; one
  // without it would fail to compile, not be skipped.
  Visit([&](const auto& definition) { width = definition.colWidth; });
  return width;
}

void PropertyDefinition::SetColWidth(int value) {
  Visit([&](auto& definition) { definition.colWidth = value; });
}

void PropertyDefinition::SetSync(bool value) {
  // Set for every kind. Where the definition has no sync field, this is the only place that holds
  // the value; elsewhere the next line keeps the two equal.
  _sync = value;
  Visit([&](Synced auto& definition) { definition.sync = value; });
}

}  // namespace korvel
