#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// For the maps and lists that the player's state is made of.
namespace korvel {

template <class Map, class Key>
typename Map::mapped_type ValueOrNull(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

// A copy, which is safe to walk while the map changes.
template <class Map>
std::vector<typename Map::mapped_type> ValuesOf(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}

// Drops the other records, and null ones.
template <class Map, class Predicate>
void KeepOnly(Map& map, Predicate keep) {
  for (auto entry = map.begin(); entry != map.end();) {
    entry = entry->second && keep(*entry->second) ? std::next(entry) : map.erase(entry);
  }
}

template <class T>
void AddOnce(std::vector<T>& list, T value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(std::move(value));
}

}  // namespace korvel
