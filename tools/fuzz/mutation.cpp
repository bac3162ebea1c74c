/*
 * Alters a fuzzing input in one place, and keeps it JSON where it can, so that it gets past the
 * parser. Mutate sets aside whatever precedes the first brace, such as a record's class name, and
 * parses the rest; MutateTree then changes one node. Text that does not parse has one byte
 * overwritten instead.
 */
#include "fuzz/mutation.h"

#include "engine/base/errors.h"
#include "engine/data/data_tree.h"

namespace fuzz {
namespace {

using namespace engine;

// Whole numbers and times travel as texts too.
constexpr std::string_view kAwkwardValues = R"([null, true, 0, -1, 1, 13, 256, 100000, 2147483647, -2147483648,
  9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, 1e308, -1e308, "", "0", "-1", "2147483647",
  "-2147483648", "9223372036854775807", "NaN", "Infinity", "../a", "a.b", "\u0000", "0001-01-01T00:00:00Z",
  "9999-12-31T23:59:59Z", [], [null], {}, {"nullValue": null}, {"mapValue": {}}, {"arrayValue": {}},
  {"doubleValue": "NaN"}, {"doubleValue": 1e308}, {"integerValue": "-1"}])";

// The items must not be empty, since callers erase or dereference the result.
template <class Items>
auto AnyOf(Items& items, RandomSource& random) {
  return items.begin() + random.Int(0, static_cast<int>(items.size()));
}

// The root goes in too, so the list is never empty. The pointers hold only until a list or map
// among them changes size.
void Gather(DataTree& tree, std::vector<DataTree*>& values) {
  values.push_back(&tree);
  if (tree.IsList()) {
    for (DataTree& item : tree.Items()) Gather(item, values);
  } else if (tree.IsMap()) {
    for (DataTree::Member& member : tree.Members()) Gather(member.value, values);
  }
}

template <class Items>
void DropOrRepeat(Items& items, RandomSource& random) {
  const auto chosen = AnyOf(items, random);
  if (random.Int(0, 2) == 0) {
    items.erase(chosen);
  } else {
    // Repeating a map's member gives the map the same key twice.
    items.push_back(typename Items::value_type(*chosen));
  }
}

void MutateTree(DataTree& tree, RandomSource& random) {
  static const DataTree awkward = ParseJson(kAwkwardValues);
  std::vector<DataTree*> values;
  Gather(tree, values);
  DataTree& value = **AnyOf(values, random);
  const int roll = random.Int(0, 4);
  if (roll < 2 && value.IsList() && !value.Items().empty()) {
    DropOrRepeat(value.Items(), random);
  } else if (roll < 2 && value.IsMap() && !value.Members().empty()) {
    DropOrRepeat(value.Members(), random);
  } else {
    // A scalar or an empty container takes a copy of a node from its own tree on roll 0, and an
    // awkward value on 1 to 3. A filled container gets here only on 2 or 3.
    value = roll == 0 ? **AnyOf(values, random) : *AnyOf(awkward.Items(), random);
  }
}

}  // namespace

std::string Mutate(std::string input, RandomSource& random) {
  // Without a brace find gives npos, which substr would refuse with an exception; the input's size
  // is a valid start.
  const std::size_t start = std::min(input.find('{'), input.size());
  try {
    DataTree tree = ParseJson(std::string_view(input).substr(start));
    MutateTree(tree, random);
    return input.substr(0, start) + ToJson(tree);
  } catch (const DataError&) {
    if (!input.empty()) *AnyOf(input, random) = static_cast<char>(random.Int(0, 256));
    return input;
  }
}

}  // namespace fuzz
