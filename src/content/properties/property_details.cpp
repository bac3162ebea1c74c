/*
 * Looks up an enum value's enumeration on demand and takes its first string as the starting
 * choice.
 */
#include "content/properties/property_details.h"

#include "content/definitions/game_definition_asset.h"

namespace korvel {

EnumDetail::EnumDetail(const EnumPropertyDefinition& property) : id(property.id), definitionId(property.definitionId) {
  if (Definition() && !definition->stringList.empty()) name = definition->stringList.front();
}

std::shared_ptr<EnumDefinition> EnumDetail::Definition() const {
  // Only a found enumeration is kept; a miss is looked up again at the next call.
  if (!definition) definition = GameDefinitionAsset::Ins()->FindEnum(definitionId);
  return definition;
}

}  // namespace korvel
