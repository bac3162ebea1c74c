/*
 * Makes a node's name from its class, so that brontel::Shop::Item becomes "(Singleton) Shop.Item".
 */
#include "core/singleton_component.h"

#include <string_view>

namespace korvel {

std::string SingletonNodeName(const std::type_info& type) {
  constexpr std::string_view kGameNamespace = "brontel::";
  std::string name = TypeName(type);
  if (name.starts_with(kGameNamespace)) name.erase(0, kGameNamespace.size());
  // Ends because each pass removes one "::".
  for (size_t scope; (scope = name.find("::")) != std::string::npos;) name.replace(scope, 2, ".");
  return "(Singleton) " + name;
}

}  // namespace korvel
