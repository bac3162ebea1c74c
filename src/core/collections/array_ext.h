#pragma once

#include <algorithm>
#include <ranges>

#include "core/collections/list_ext.h"

// Functions on arrays, which here are any indexable range.
namespace korvel::ArrayExt {

using ListExt::Contains;
using ListExt::Find;
using ListExt::FindAll;
using ListExt::MinBy;

// One element other than `except`, or T{} when there is none. A lone element is given whatever it is.
template <class Array, class T = ListExt::Element<Array>>
T Random(const Array& array, const std::type_identity_t<T>& except = {}) {
  return std::size(array) == 1 ? *std::begin(array) : ListExt::Random(array, {except});
}

// -1 when absent.
template <class Array, class T>
int IndexOf(const Array& array, const T& t) {
  return ListExt::IndexOf(array, [&](const auto& element) { return element == t; });
}

template <class Array>
void Fill(Array& array, const ListExt::Element<Array>& t) {
  std::ranges::fill(array, t);
}

}  // namespace korvel::ArrayExt
