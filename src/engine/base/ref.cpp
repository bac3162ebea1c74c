/*
 * Handles to an object share one heap cell, made when a lifetime is first asked for and set to
 * null when the object ends, so no list of handles is needed.
 */
#include "engine/base/ref.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "engine/base/errors.h"

namespace engine {

Object::~Object() {
  if (lifetime.cell) *lifetime.cell = nullptr;
}

const Lifetime& Object::GetLifetime() const {
  if (!lifetime.cell) lifetime.cell = std::make_shared<Object*>(const_cast<Object*>(this));
  return lifetime;
}

// Makes the cell if there is none yet, so that handles taken later are absent too.
void Object::EndLifetime() { *GetLifetime().cell = nullptr; }

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

void ThrowAbsent(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the star of the pointer type, so that "Node*" reads "Node".
  name.pop_back();
  throw NullReferenceError(fmt::format("Used an absent {}", name));
}

}  // namespace engine
