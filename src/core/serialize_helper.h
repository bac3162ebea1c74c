#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

// Records to and from JSON text, by their field lists.
namespace korvel::SerializeHelper {

namespace detail {

template <class T>
bool TryRead(const DataTree& tree, T& value) {
  try {
    ReadInto(tree, value);
    return true;
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace detail

template <class T>
std::string Serialize(const T& instance) {
  return ToJson(ToTree(instance));
}

// Throws DataError for text that is not JSON. JSON of the wrong shape gives whatever could be read from it.
template <class T>
T Deserialize(std::string_view json) {
  const DataTree tree = ParseJson(json);
  T value{};
  if (!detail::TryRead(tree, value) && Described<T> && tree.IsMap()) {
    // One field that does not fit must not cost those after it.
    for (const DataTree::Member& member : tree.Members()) detail::TryRead(DataTree::MakeMap({member}), value);
  }
  return value;
}

}  // namespace korvel::SerializeHelper
