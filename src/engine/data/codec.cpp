/*
 * Reads, writes and copies records through run-time field lists, with DataTree as the form
 * between. For each field, the list finds the address and calls the read, write or copy function
 * of the field's type, which leads back through Codec to the plain conversions here or to a nested
 * list. Hooks run only for the list that was called, not for the lists of its bases: beforeWrite
 * ahead of the fields, afterRead behind them. Records whose class differs from their pointer's go
 * through the class table, and the tree then carries the class name.
 */
#include "engine/data/codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/data/class_table.h"

namespace engine {
namespace {

// Own fields are tried before those of the bases, so a field hides one of the same name in a base.
// Returns false when no list knows the key, which leaves it to the caller to decide whether that
// matters.
bool ReadField(const FieldList& list, const DataTree::Member& member, void* record, const ReadContext& context) {
  for (const auto& field : list.fields) {
    if (field.name != member.key) continue;
    field.type->read(member.value, field.locate(record), context);
    return true;
  }
  return std::ranges::any_of(
      list.bases, [&](const auto& base) { return ReadField(*base.fields, member, base.locate(record), context); });
}

// Bases go first because Set() replaces a key that is already there: if a base and the class both
// have "speed", the class's value ends up in the tree, and ReadField() gives it back to the same
// field.
void WriteFields(const FieldList& list, void* record, DataTree& tree) {
  for (const auto& base : list.bases) WriteFields(*base.fields, base.locate(record), tree);
  for (const auto& field : list.fields) tree.Set(field.name, field.type->write(field.locate(record)));
}

// Works by address, not by name, so a field that hides one in a base is copied as well as the
// hidden one.
void CopyEachField(const FieldList& list, void* from, void* to, const CopyContext& context) {
  for (const auto& base : list.bases) CopyEachField(*base.fields, base.locate(from), base.locate(to), context);
  for (const auto& field : list.fields) field.type->copy(field.locate(from), field.locate(to), context);
}

// One number fills every place, so 2 read as a Vec2 gives {2, 2}. Anything else must be a list of
// exactly kCount items; a null item leaves its zero, so [1, null] gives {1, 0}.
template <std::size_t kCount>
std::array<float, kCount> ReadNumbers(const DataTree& tree) {
  if (!tree.IsNumber()) return FromTree<std::array<float, kCount>>(tree);
  std::array<float, kCount> numbers;
  numbers.fill(tree.AsFloat());
  return numbers;
}

void ReadPlain(const DataTree& tree, bool& value) { value = tree.AsBool(); }
void ReadPlain(const DataTree& tree, float& value) { value = tree.AsFloat(); }
void ReadPlain(const DataTree& tree, double& value) { value = tree.AsDouble(); }
void ReadPlain(const DataTree& tree, std::string& value) { value = tree.AsText(); }
void ReadPlain(const DataTree& tree, DateTime& value) { value = tree.AsTime(); }
void ReadPlain(const DataTree& tree, DataTree& value) { value = tree; }

void ReadPlain(const DataTree& tree, Vec2& value) {
  const auto [x, y] = ReadNumbers<2>(tree);
  value = {x, y};
}

void ReadPlain(const DataTree& tree, Vec3& value) {
  const auto [x, y, z] = ReadNumbers<3>(tree);
  value = {x, y, z};
}

void ReadPlain(const DataTree& tree, Rect& value) {
  const auto [left, bottom, right, top] = ReadNumbers<4>(tree);
  value = {{left, bottom}, {right, top}};
}

// Only a list goes to ReadNumbers(), so a single number is not spread over the channels as it is
// for a vector. It reaches AsText() instead, which gives the spelling of a number that has a
// source and fails for one that has none.
void ReadPlain(const DataTree& tree, Color& value) {
  if (tree.IsList()) {
    const auto [r, g, b, a] = ReadNumbers<4>(tree);
    value = {r, g, b, a};
  } else if (const auto parsed = Color::Parse(tree.AsText())) {
    value = *parsed;
  } else {
    tree.Fail(fmt::format("'{}' is no colour", tree.AsText()));
  }
}

void ReadPlain(const DataTree& tree, Curve& value) {
  ReadInto(tree, value.keys);
  // Equal times pass: keys at 0, 1, 1 are accepted, keys at 1, 0 are not.
  if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) tree.Fail("the keys' times must rise");
}

// Takes the types that DataTree can be built from directly. The overloads below win for their own
// types because a plain function is preferred to a template that matches equally well.
DataTree WritePlain(const auto& value) { return value; }
DataTree WritePlain(const Vec2& value) { return DataTree::MakeList({value.x, value.y}); }
DataTree WritePlain(const Vec3& value) { return DataTree::MakeList({value.x, value.y, value.z}); }
DataTree WritePlain(const Rect& value) {
  return DataTree::MakeList({value.min.x, value.min.y, value.max.x, value.max.y});
}
DataTree WritePlain(const Color& value) { return DataTree::MakeList({value.r, value.g, value.b, value.a}); }
DataTree WritePlain(const Curve& value) { return ToTree(value.keys); }

}  // namespace

void FieldList::Read(const DataTree& tree, void* record, const ReadContext& context) const {
  for (const DataTree::Member& member : tree.Members()) {
    if (ReadField(*this, member, record, context) || !member.value.IsAuthored()) continue;
    // ReadNamedClass() hands over the whole tree, class name included, so this key is no mistake
    // even though no field has it.
    if (member.key != detail::kClassKey)
      member.value.Fail(fmt::format("{} has no field '{}'", TypeName(*type), member.key));
  }
  // The hook also runs for a null tree, which has no members. It knows nothing of the data's
  // place, so its complaint is raised again through Fail(), which adds file and line.
  try {
    if (afterRead) afterRead(record);
  } catch (const std::invalid_argument& error) {
    if (tree.IsAuthored()) tree.Fail(error.what());
    throw;
  }
}

DataTree FieldList::Write(const void* record) const {
  void* changeable = const_cast<void*>(record);
  // Must come before WriteFields(), so that what the hook stores in the fields reaches the tree.
  // It works on the caller's own record, const or not.
  if (beforeWrite) beforeWrite(changeable);
  DataTree tree = DataTree::MakeMap();
  WriteFields(*this, changeable, tree);
  return tree;
}

// Prepares the source as for writing and finishes the target as after reading. Members that are
// not listed keep what they had in the target.
void FieldList::Copy(const void* from, void* to, const CopyContext& context) const {
  void* changeable = const_cast<void*>(from);
  if (beforeWrite) beforeWrite(changeable);
  CopyEachField(*this, changeable, to, context);
  if (afterRead) afterRead(to);
}

// Comparing addresses is enough because FieldsOf() keeps a single list for each class. A class
// counts as extending itself.
bool FieldList::Extends(const FieldList& other) const {
  return this == &other ||
         std::ranges::any_of(bases, [&other](const Base& base) { return base.fields->Extends(other); });
}

template <PlainValue T>
void Codec<T>::Read(const DataTree& tree, T& value, const ReadContext&) {
  if (!tree.IsNull()) {
    ReadPlain(tree, value);
  } else if constexpr (std::same_as<T, std::string> || std::same_as<T, DataTree>) {
    // Null is the empty value for these two; the other plain types keep what they hold.
    value = T();
  } else if (std::same_as<T, Color> && tree.IsAuthored()) {
    tree.Fail("expected a colour; put quotes around \"#rrggbb\"");
  }
}

template <PlainValue T>
DataTree Codec<T>::Write(const T& value) {
  return WritePlain(value);
}

// The header only declares Read() and Write() for plain values, so each type in PlainValue needs
// its line here to link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<DateTime>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<Curve>;
template struct Codec<DataTree>;

namespace detail {

std::int64_t ReadInteger(const DataTree& tree, std::int64_t min, std::int64_t max) {
  // A real without a fraction is taken too: 3.0 gives 3, while 3.5 fails.
  const std::int64_t value = tree.AsInt64();
  if (value < min || value > max) tree.Fail(fmt::format("{} is out of range", value));
  return value;
}

DataTree KeyAsValue(const DataTree::Member& member) {
  const char* end = member.key.data() + member.key.size();
  std::int64_t number = 0;
  const auto result = std::from_chars(member.key.data(), end, number);
  // The whole key must be used up: "12" becomes the number 12, but "12a" and "1.5" stay texts. The
  // key borrows its value's source so that a failure can name the place.
  DataTree key = result.ec == std::errc() && result.ptr == end ? DataTree(number) : DataTree(member.key);
  key.SetSource(member.value.GetSource());
  return key;
}

// A text is used as it is, since ToJson() would put quotes around it; the number 7 becomes "7".
std::string ValueAsKey(const DataTree& value) { return value.IsText() ? value.AsText() : ToJson(value); }

std::shared_ptr<Object> ReadNamedClass(const DataTree& tree, const ReadContext& context) {
  const DataTree& name = tree.At(kClassKey);
  const ClassInfo* info = FindClass(name.AsText());
  // An abstract class is in the table but has no create, and is refused like an unknown one.
  // Failing on the name points at its own line.
  if (!info || !info->create) name.Fail(fmt::format("unknown class '{}'", name.AsText()));
  std::shared_ptr<Object> record = info->create();
  info->Read(tree, *record, context);
  return record;
}

DataTree WriteNamedClass(const Object& record) {
  const ClassInfo& info = ClassOf(record);
  DataTree tree = info.Write(record);
  // Set after the fields, so the class name replaces a field that has the same key.
  tree.Set(kClassKey, info.name);
  return tree;
}

// The copy is newly made by its class and then filled field by field, so members that are not
// listed start with their defaults.
std::shared_ptr<Object> CopyNamedClass(const Object& record, const CopyContext& context) {
  const ClassInfo& info = ClassOf(record);
  std::shared_ptr<Object> copy = info.create();
  info.Copy(record, *copy, context);
  return copy;
}

}  // namespace detail
}  // namespace engine
