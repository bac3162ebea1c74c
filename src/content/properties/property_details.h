#pragma once

#include "content/properties/property_kinds.h"

// The values that one catalogue item has for the properties of its kind. `id` is the property's.
namespace korvel {

struct StatDetail {
  StatDetail() = default;
  explicit StatDetail(std::string name) : name(std::move(name)) {}
  explicit StatDetail(const StatDefinition& stat)
      : id(stat.id), name(stat.name), value(stat.initValue), distinct(stat.distinct) {}

  std::string ToString() const { return name; }

  int id = 0;
  std::string name;
  StatValue value;
  bool distinct = false;

  FIELDS(StatDetail, (), id, name, value, distinct)
};

struct StatListDetail {
  std::shared_ptr<StatListDetail> Clone() const { return std::make_shared<StatListDetail>(*this); }

  std::string name;
  std::vector<StatValue> values;

  FIELDS(StatListDetail, (), name, values)
};

struct AttributeDetail {
  AttributeDetail() = default;
  explicit AttributeDetail(const AttributeDefinition& attribute)
      : id(attribute.id), name(attribute.name), value(attribute.initValue) {}

  int id = 0;
  std::string name;
  AttributeValue value;

  FIELDS(AttributeDetail, (), id, name, value)
};

struct ReferenceDetail {
  ReferenceDetail() = default;
  explicit ReferenceDetail(const ReferenceDefinition& reference)
      : id(reference.id), name(reference.name), itemDefinitionId(reference.itemDefinitionId) {}

  int id = 0;
  std::string name;
  int itemDefinitionId = 0;
  int referenceId = kNoId;  // The item referred to.

  FIELDS(ReferenceDetail, (), id, name, itemDefinitionId, referenceId)
};

class EnumDetail {
 public:
  EnumDetail() = default;
  // Starts at the enumeration's first value, or at none if it is missing or empty.
  explicit EnumDetail(const EnumPropertyDefinition& property);

  int Id() const { return id; }
  std::shared_ptr<EnumDefinition> Definition() const;
  std::string ToString() const { return name; }

  int id = 0;
  std::string name;  // The chosen value.
  int definitionId = 0;
  bool distinct = false;

 private:
  mutable std::shared_ptr<EnumDefinition> definition;

  FIELDS(EnumDetail, (), id, name, definitionId, distinct)
};

class AssetRefDetail : public Object {
 public:
  AssetRefDetail() = default;
  explicit AssetRefDetail(const AssetRefDefinition& property)
      : id(property.id), name(property.name), type(property.type) {}

  const std::any& Origin() const { return load.Origin(); }
  Task<> LoadAssetAsync() { return load.Load(type, assetReference); }

  // An absent T when nothing is loaded or the asset is of another type.
  template <class T>
  T AssetAs() const {
    return load.As<T>();
  }

  template <class T>
  Task<T> GetOrLoadAsync() {
    co_await LoadAssetAsync();
    co_return AssetAs<T>();
  }

  int id = 0;
  std::string name;
  AssetType type = AssetType::Sprite;
  std::string assetReference;  // The asset's key.

 private:
  SharedAssetLoad load;

  FIELDS(AssetRefDetail, (), id, name, type, assetReference)
};

}  // namespace korvel
