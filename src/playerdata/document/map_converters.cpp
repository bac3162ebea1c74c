/*
 * Turns maps into document trees and back. Reading brings each value to text and parses that text
 * as the wanted type, so a number and its text form can share one route. Keys are parsed the same
 * way, and the first entry that fails ends the read with an exception.
 */
#include "playerdata/document/map_converters.h"

#include <charconv>

namespace korvel::remotedata {
namespace {

std::string TextForm(const DataTree& value) {
  if (value.IsText()) return value.AsText();
  if (value.IsNull()) throw DataError("a map's value is null");
  return value.GetKind() == DataTree::Kind::Real ? fmt::format("{}", value.AsDouble()) : ToJson(value);
}

template <class T>
T Parse(const std::string& text) {
  if constexpr (std::same_as<T, std::string>) {
    return text;
  } else {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: for an int, "3.5" stops at the point and is refused, as are
    // an empty text, a leading space and a number out of range.
    if (error != std::errc() || stop != end) throw DataError(fmt::format("'{}' is no {}", text, TypeName(typeid(T))));
    return number;
  }
}

}  // namespace

template <class Key, class Value>
DataTree MapConverter<Key, Value>::ToFirestore(const OrderedMap<Key, Value>& map) {
  DataTree value = ToTree(map);
  if constexpr (std::same_as<MapConverter, IntMapConverter>) LogInfo("DOVRA - To IntMapConverter {}", ToJson(value));
  return value;
}

template <class Key, class Value>
OrderedMap<Key, Value> MapConverter<Key, Value>::FromFirestore(const DataTree& value) {
  if constexpr (std::same_as<MapConverter, IntMapConverter>)
    LogInfo("DOVRA - IntMapConverter value: {}", ToJson(value));
  if (!value.IsMap()) throw DataError("expected a map");
  constexpr bool kTextsOnly = std::same_as<MapConverter, IntStringMapConverter>;
  OrderedMap<Key, Value> map;
  for (const auto& [key, entry] : value.Members()) {
    // Keys that parse alike, such as "1" and "01" for an int key, share one entry, and the later
    // one wins.
    map.insert_or_assign(Parse<Key>(key), Parse<Value>(kTextsOnly ? entry.AsText() : TextForm(entry)));
  }
  return map;
}

// The template bodies live in this source file, so a new pair of types needs a line here to link.
template struct MapConverter<std::string, double>;
template struct MapConverter<std::string, int>;
template struct MapConverter<std::string, std::string>;
template struct MapConverter<int, double>;
template struct MapConverter<int, int>;
template struct MapConverter<int, std::string>;

}  // namespace korvel::remotedata
