/*
 * Looks a class up by name and creates it only if it has a creator and its type lies in the
 * namespace brontel.
 */
#include "core/game_type_factory.h"

namespace korvel::GameTypeFactory {

std::shared_ptr<Object> CreateInstance(std::string_view className) {
  const ClassInfo* info = FindClass(className);
  if (!info || !info->create || !TypeName(*info->fields->type).starts_with("brontel::")) return nullptr;
  return info->create();
}

}  // namespace korvel::GameTypeFactory
