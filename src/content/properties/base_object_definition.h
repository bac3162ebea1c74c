/*
 * Keeps the properties of an object kind in two forms: one mixed list, and six typed lists that
 * the Find methods search. The two serialization hooks carry changes across, one in each
 * direction. A change inside a definition needs no refill, since both forms point to the same
 * object, but an added or removed definition does.
 */
#pragma once

#include "content/properties/property_definition.h"

namespace korvel {

// The properties that every object of one kind has. Lookups read the typed lists. Saving or copying refills those
// from `propertyDefinitions`, so call DoDeserialize after changing them in code.
class BaseObjectDefinition : public BaseDefinition {
 public:
  using BaseDefinition::BaseDefinition;

  // A number searches by id and a text by name, each within one type of property, so a stat and an
  // attribute with the same id do not clash.
  std::shared_ptr<StatDefinition> FindStat(int statId) const { return FirstWithId(stats, statId); }
  std::shared_ptr<StatDefinition> FindStat(std::string_view named) const { return FirstNamed(stats, named); }
  std::shared_ptr<AttributeDefinition> FindAttribute(int attributeId) const {
    return FirstWithId(attributes, attributeId);
  }
  std::shared_ptr<AttributeDefinition> FindAttribute(std::string_view named) const {
    return FirstNamed(attributes, named);
  }
  std::shared_ptr<ReferenceDefinition> FindRef(int refId) const { return FirstWithId(refs, refId); }
  std::shared_ptr<ReferenceDefinition> FindRef(std::string_view named) const { return FirstNamed(refs, named); }
  std::shared_ptr<EnumPropertyDefinition> FindEnum(int enumId) const { return FirstWithId(enums, enumId); }
  std::shared_ptr<EnumPropertyDefinition> FindEnum(std::string_view named) const { return FirstNamed(enums, named); }
  std::shared_ptr<SynchronizableTimeDefinition> FindTime(int timeId) const { return FirstWithId(times, timeId); }
  std::shared_ptr<SynchronizableTimeDefinition> FindTime(std::string_view named) const {
    return FirstNamed(times, named);
  }

  // An override that leaves out the base call leaves the typed lists out of date.
  virtual void OnBeforeSerialize();
  virtual void OnAfterDeserialize() { DoDeserialize(); }
  // Discards any property that is only in `propertyDefinitions` and has not reached the typed
  // lists.
  void DoDeserialize();

  SharedList<StatDefinition> stats;
  SharedList<AttributeDefinition> attributes;
  SharedList<AssetRefDefinition> assetRefs;
  SharedList<ReferenceDefinition> refs;
  SharedList<EnumPropertyDefinition> enums;
  SharedList<SynchronizableTimeDefinition> times;
  // Not among the stored fields, because it can be rebuilt from the typed lists.
  std::vector<PropertyDefinition> propertyDefinitions;

  FIELDS(BaseObjectDefinition, (BaseDefinition), stats, attributes, assetRefs, refs, enums, times)
};

}  // namespace korvel
