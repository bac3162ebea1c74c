#pragma once

#include <memory>
#include <string_view>

#include "core/prelude.h"

// Makes the game's own classes, those of the namespace brontel, by their names in the class table.
namespace korvel::GameTypeFactory {

// Null when the game has no such class.
std::shared_ptr<Object> CreateInstance(std::string_view className);

// Throws InvalidCastError when the class is no T.
template <class T>
std::shared_ptr<T> CreateInstance(std::string_view className) {
  const std::shared_ptr<Object> made = CreateInstance(className);
  std::shared_ptr<T> instance = std::dynamic_pointer_cast<T>(made);
  if (made && !instance) throw InvalidCastError(fmt::format("{} is no {}", className, TypeName(typeid(T))));
  return instance;
}

}  // namespace korvel::GameTypeFactory
