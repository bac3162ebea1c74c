/*
 * Converts between the typed lists, which are stored, and the single mixed list. Both directions
 * clear their target first, so a repeated run adds no duplicates. The definitions are shared, not
 * copied, so an edit inside one shows in both forms.
 */
#include "content/properties/base_object_definition.h"

namespace korvel {

void BaseObjectDefinition::OnBeforeSerialize() {
  const auto refill = [this](auto& list, PropertyType kind, auto slot) {
    list.clear();
    for (const PropertyDefinition& property : propertyDefinitions) {
      // A default-built property has every slot filled, so the pointer alone does not tell its
      // kind.
      if (property.type == kind && property.*slot) list.push_back(property.*slot);
    }
  };
  refill(stats, PropertyType::Stat, &PropertyDefinition::statDefinition);
  refill(attributes, PropertyType::Attribute, &PropertyDefinition::attributeDefinition);
  refill(refs, PropertyType::Reference, &PropertyDefinition::referenceDefinition);
  refill(assetRefs, PropertyType::AssetReference, &PropertyDefinition::assetReferenceDefinition);
  refill(enums, PropertyType::Enum, &PropertyDefinition::enumPropertyDefinition);
  refill(times, PropertyType::SyncTime, &PropertyDefinition::synchronizableTimeDefinition);
}

void BaseObjectDefinition::DoDeserialize() {
  const auto wrap = [this](const auto& list) {
    for (const auto& definition : list) propertyDefinitions.emplace_back(definition);
  };
  propertyDefinitions.clear();
  // Properties come back grouped by kind: an attribute that stood before a stat now stands after
  // it.
  wrap(stats);
  wrap(attributes);
  wrap(refs);
  wrap(assetRefs);
  wrap(enums);
  wrap(times);
}

}  // namespace korvel
