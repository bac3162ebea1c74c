#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/ordered_map.h"

// Functions on maps, standard or ordered.
namespace korvel::DictionaryExt {

// The value under `k`, made first by `creator` (which may take the key) if it is missing.
// Nothing is stored when the creator throws.
template <class Map, class Creator>
typename Map::mapped_type& GetOrCreate(Map& map, const typename Map::key_type& k, Creator creator) {
  if (map.contains(k)) return map[k];
  if constexpr (std::invocable<Creator&>) {
    return map[k] = creator();
  } else {
    return map[k] = creator(k);
  }
}

template <class Map>
typename Map::mapped_type& GetOrCreate(Map& map, const typename Map::key_type& k) {
  return map[k];
}

// Values are copied: hold them by shared_ptr where both maps must see the same lists.
template <class Map, class Selector>
Map Filter(const Map& map, Selector selector) {
  Map selected;
  for (const auto& [key, value] : map) {
    if (std::invoke(selector, key)) selected[key] = value;
  }
  return selected;
}

// Of entries whose keys convert to the same new key, the last wins.
template <class Map, class KeyConverter, class ValueConverter>
auto Convert(const Map& map, KeyConverter keyConverter, ValueConverter valueConverter) {
  using Key = std::remove_cvref_t<std::invoke_result_t<KeyConverter&, const typename Map::key_type&>>;
  using Value = std::remove_cvref_t<std::invoke_result_t<ValueConverter&, const typename Map::mapped_type&>>;
  engine::OrderedMap<Key, Value> converted;
  for (const auto& [key, value] : map) {
    const Key newKey = std::invoke(keyConverter, key);
    converted[newKey] = std::invoke(valueConverter, value);
  }
  return converted;
}

template <class Map, class Converter>
auto ConvertValue(const Map& map, Converter converter) {
  return Convert(map, std::identity(), std::move(converter));
}

}  // namespace korvel::DictionaryExt
