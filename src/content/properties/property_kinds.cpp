/*
 * Finds an enum property's enumeration at first use; once found, a change of `definitionId` has no
 * effect.
 */
#include "content/properties/property_kinds.h"

#include "content/definitions/game_definition_asset.h"

namespace korvel {

std::shared_ptr<EnumDefinition> EnumPropertyDefinition::Definition() const {
  if (!definition) definition = GameDefinitionAsset::Ins()->FindEnum(definitionId);
  return definition;
}

}  // namespace korvel
