#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace brontel {

struct NamedValue {
  bool operator==(const NamedValue&) const = default;

  std::string key;
  float value = 0;
};

// A troop's stats, or the attributes of an attack or ability: ordered, and a key may repeat. Authored as a map, with
// a list for a repeated key: {ProjectilesStart: 0, AttackInterval: [0.2, 0.4]}.
struct NamedValues : std::vector<NamedValue> {
  using vector::vector;

  bool Has(std::string_view key) const;
  // The first of that key; 0 without any.
  float GetFloat(std::string_view key) const;
  std::vector<float> GetFloats(std::string_view key) const;
};

}  // namespace brontel

template <>
struct engine::Codec<brontel::NamedValues> {
  static void Read(const DataTree& tree, brontel::NamedValues& values, const ReadContext&);
  static DataTree Write(const brontel::NamedValues& values);
};
