#pragma once

#include <string>

#include "core/prelude.h"

namespace korvel::remotedata {

// Reads a document's map leniently, by the text form of its values: 5 and "5" both serve as a real. Throws
// DataError for what is no map, and for a key or a value that does not parse (3.5 is no int).
template <class Key, class Value>
struct MapConverter {
  static DataTree ToFirestore(const OrderedMap<Key, Value>& map);
  static OrderedMap<Key, Value> FromFirestore(const DataTree& value);
};

using StringDoubleMapConverter = MapConverter<std::string, double>;
using StringIntMapConverter = MapConverter<std::string, int>;
using StringStringMapConverter = MapConverter<std::string, std::string>;
using IntDoubleMapConverter = MapConverter<int, double>;
using IntMapConverter = MapConverter<int, int>;
// Its values must be stored as texts.
using IntStringMapConverter = MapConverter<int, std::string>;

// A field that is stored through its converter. Its keys are ids in decimal.
template <class Value>
struct ConvertedMap : OrderedMap<std::string, Value> {};

}  // namespace korvel::remotedata

template <class Value>
struct engine::Codec<korvel::remotedata::ConvertedMap<Value>> {
  using Converter = korvel::remotedata::MapConverter<std::string, Value>;

  static void Read(const DataTree& tree, OrderedMap<std::string, Value>& map, const ReadContext&) {
    map = Converter::FromFirestore(tree);
  }
  static DataTree Write(const OrderedMap<std::string, Value>& map) { return Converter::ToFirestore(map); }
};
