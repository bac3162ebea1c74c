/*
 * Looks up values by a linear search on the key, and converts the list from and to a map tree.
 */
#include "game/model/config/named_values.h"

namespace brontel {

bool NamedValues::Has(std::string_view key) const { return std::ranges::count(*this, key, &NamedValue::key) > 0; }

float NamedValues::GetFloat(std::string_view key) const {
  const auto found = std::ranges::find(*this, key, &NamedValue::key);
  return found == end() ? 0 : found->value;
}

std::vector<float> NamedValues::GetFloats(std::string_view key) const {
  std::vector<float> values;
  for (const NamedValue& entry : *this) {
    if (entry.key == key) values.push_back(entry.value);
  }
  return values;
}

}  // namespace brontel

namespace engine {

void Codec<brontel::NamedValues>::Read(const DataTree& tree, brontel::NamedValues& values, const ReadContext&) {
  // Defaults already in the list are dropped, not merged, so a key that the tree leaves out reads
  // as 0 afterwards.
  values.clear();
  for (const auto& [key, given] : tree.Members()) {
    for (const DataTree& value : given.IsList() ? given.Items() : DataTree::List{given}) {
      values.push_back({key, value.AsFloat()});
    }
  }
}

DataTree Codec<brontel::NamedValues>::Write(const brontel::NamedValues& values) {
  DataTree tree = DataTree::MakeMap();
  // A repeated key just sets the same full list again. A single value becomes a list of one, which
  // Read takes as well.
  for (const auto& entry : values) tree.Set(entry.key, ToTree(values.GetFloats(entry.key)));
  return tree;
}

}  // namespace engine
