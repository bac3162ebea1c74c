/*
 * Holds one value of authored or generated data, a variant of plain kinds, lists and maps, with an
 * optional source that tells where it was written. The As methods check the kind and range and
 * report a mismatch through Fail(), which puts the source's place in front of the message. Null
 * reads as an empty list or map, and turns into a real one when it is opened for change. The
 * lookups and changes of maps build on Find() and Members(), and comparison leaves the source out.
 */
#include "engine/data/data_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/errors.h"

namespace engine {
namespace {

// Goes by way of the shortest text that gives the float back: 0.1f becomes 0.1, where a plain
// conversion would give 0.10000000149011612.
double ShortestDouble(float value) {
  const std::string text = fmt::format("{}", value);
  double result = value;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

// The limit itself is excluded because 2^63 fits a double but not an int64. NaN fails the first
// comparison and infinity a range check.
bool IsWholeWithin(double value, double min, double limit) {
  return value == std::trunc(value) && value >= min && value < limit;
}

}  // namespace

DataTree::DataTree() = default;
DataTree::DataTree(std::nullptr_t) {}
DataTree::DataTree(Tag, bool value) : content(value) {}
DataTree::DataTree(Tag, std::int64_t value) : content(value) {}
DataTree::DataTree(Tag, std::uint64_t value) : content(value) {
  // Whatever fits is kept as int64, so that 5 has one form however it was built; comparison would
  // otherwise tell the two forms apart.
  if (std::in_range<std::int64_t>(value)) content = static_cast<std::int64_t>(value);
}
DataTree::DataTree(double value) : content(value) {}
DataTree::DataTree(float value) : content(ShortestDouble(value)) {}
DataTree::DataTree(std::string value) : content(std::move(value)) {}
DataTree::DataTree(std::string_view value) : content(std::string(value)) {}
DataTree::DataTree(const char* value) : content(std::string(value)) {}
DataTree::DataTree(DateTime value) : content(value) {}
DataTree::DataTree(const DataTree& other) = default;
DataTree::DataTree(DataTree&& other) noexcept = default;
DataTree::~DataTree() = default;

// The argument is a copy or a moved value of its own, so a tree can be assigned from one of its
// own members without losing it when the old content goes.
DataTree& DataTree::operator=(DataTree other) noexcept {
  content = std::move(other.content);
  source = std::move(other.source);
  return *this;
}

DataTree DataTree::MakeList(List items) {
  DataTree tree;
  tree.content = std::move(items);
  return tree;
}

DataTree DataTree::MakeMap(Map members) {
  DataTree tree;
  tree.content = std::move(members);
  return tree;
}

DataTree DataTree::MakeMap() { return MakeMap(Map()); }

DataTree::Kind DataTree::GetKind() const {
  // The unsigned form is an Int to callers. For the rest, Kind must list its values in the order
  // of the variant's alternatives.
  return std::holds_alternative<std::uint64_t>(content) ? Kind::Int : static_cast<Kind>(content.index());
}

bool DataTree::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return std::get<bool>(content);
}

int DataTree::AsInt() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Fail(fmt::format("{} is out of range", value));
  return static_cast<int>(value);
}

std::int64_t DataTree::AsInt64() const {
  if (const auto* whole = std::get_if<std::int64_t>(&content)) return *whole;
  const auto* real = std::get_if<double>(&content);
  if (!real || !IsWholeWithin(*real, -0x1p63, 0x1p63)) Fail("expected a whole number");
  return static_cast<std::int64_t>(*real);
}

// Takes the unsigned form directly and leaves the rest to AsInt64(), so a real such as 4.0 works
// here too.
std::uint64_t DataTree::AsUInt64() const {
  if (const auto* large = std::get_if<std::uint64_t>(&content)) return *large;
  const std::int64_t value = AsInt64();
  if (value < 0) Fail(fmt::format("{} is out of range", value));
  return value;
}

double DataTree::AsDouble() const {
  if (const auto* real = std::get_if<double>(&content)) return *real;
  // Has to come before AsInt64(), which does not take the unsigned form.
  if (const auto* large = std::get_if<std::uint64_t>(&content)) return static_cast<double>(*large);
  if (!IsInt()) Fail("expected a number");
  return static_cast<double>(AsInt64());
}

float DataTree::AsFloat() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Converting a double beyond float's range is undefined, so 1e300 becomes the largest float.
  return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

const std::string& DataTree::AsText() const {
  if (IsText()) return std::get<std::string>(content);
  if (!source || !(IsNumber() || IsBool())) Fail("expected a text");
  // A number or switch that has a source gives its original spelling, so 1.10 stays "1.10". The
  // reference is into the shared source here, and into the tree itself for a text.
  return source->spelling;
}

DateTime DataTree::AsTime() const {
  if (const auto* time = std::get_if<DateTime>(&content)) return *time;
  // IsText() is asked first so that the spelling of a number, which AsText() would give, is not
  // parsed as a time.
  const auto parsed = IsText() ? DateTime::Parse(AsText()) : std::nullopt;
  if (!parsed) Fail("expected a date and time");
  return *parsed;
}

const DataTree::List& DataTree::Items() const {
  static const List kNone;
  if (IsNull()) return kNone;
  if (!IsList()) Fail("expected a list");
  return std::get<List>(content);
}

DataTree::List& DataTree::Items() {
  // Null must become a list of its own first: the const version would return the shared empty
  // list, and the cast would let callers change it for every null tree.
  if (IsNull()) content = List();
  return const_cast<List&>(std::as_const(*this).Items());
}

const DataTree::Map& DataTree::Members() const {
  static const Map kNone;
  if (IsNull()) return kNone;
  if (!IsMap()) Fail("expected a map");
  return std::get<Map>(content);
}

DataTree::Map& DataTree::Members() {
  // Replaces null for the same reason as in Items().
  if (IsNull()) content = Map();
  return const_cast<Map&>(std::as_const(*this).Members());
}

// A linear search that returns the first match. Anything but a map has no members here and gives
// null instead of failing.
const DataTree* DataTree::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(Members(), key, &Member::key);
  return found == Members().end() ? nullptr : &found->value;
}

DataTree* DataTree::Find(std::string_view key) { return const_cast<DataTree*>(std::as_const(*this).Find(key)); }

// A missing key gives a null tree, so lookups can be chained: tree["a"]["b"] is null even if "a"
// is missing.
const DataTree& DataTree::operator[](std::string_view key) const {
  static const DataTree kNull;
  const DataTree* value = Find(key);
  return value ? *value : kNull;
}

const DataTree& DataTree::At(std::string_view key) const {
  const DataTree* value = Find(key);
  // The missing value has no place of its own, so the message names that of the map.
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

// A replaced member keeps its position and a new one goes to the end. Null becomes a map; any
// other kind fails in Members().
DataTree& DataTree::Set(std::string_view key, DataTree value) {
  if (DataTree* existing = Find(key)) return *existing = std::move(value);
  return Members().emplace_back(Member{std::string(key), std::move(value)}).value;
}

void DataTree::Erase(std::string_view key) {
  if (IsMap()) std::erase_if(Members(), [key](const Member& member) { return member.key == key; });
}

DataTree& DataTree::Push(DataTree value) { return Items().emplace_back(std::move(value)); }

// Maps are merged key by key at every depth; anything else, lists included, is replaced whole. {a:
// 1, b: {c: 2}} under {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}, and a null in `over` replaces
// what was there.
void DataTree::Merge(const DataTree& over) {
  if (!IsMap() || !over.IsMap()) {
    *this = over;
    return;
  }
  for (const auto& [key, value] : over.Members()) {
    if (DataTree* existing = Find(key)) {
      existing->Merge(value);
    } else {
      Set(key, value);
    }
  }
}

bool DataTree::operator==(const DataTree& other) const {
  // Different alternatives are never equal, so 1 and 1.0 differ. The check also lets std::get
  // below rely on the kind.
  if (content.index() != other.content.index()) return false;
  return std::visit(
      [&other]<class T>(const T& own) {
        if constexpr (std::same_as<T, Map>) {
          // The order of members does not count. Has() is needed because operator[] gives null for
          // a missing key too: without it {a: null} would equal {b: null}.
          return own.size() == other.Members().size() && std::ranges::all_of(own, [&other](const Member& member) {
                   return other.Has(member.key) && other[member.key] == member.value;
                 });
        } else {
          return own == std::get<T>(other.content);
        }
      },
      content);
}

std::string DataTree::Place() const { return source ? fmt::format("{}:{}", *source->file, source->line) : ""; }

// Does not return, and callers depend on it: AsInt64() and AsTime() use their pointer or optional
// right after the check.
void DataTree::Fail(std::string_view problem) const {
  throw DataError(source ? fmt::format("{}: {}", Place(), problem) : std::string(problem));
}

}  // namespace engine
