#pragma once

#include <array>
#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/data/data_tree.h"
#include "engine/data/fields.h"

namespace engine {

class Node;

struct ReadContext {
  Node* node = nullptr;  // The node being built, from which names of other nodes are looked up.
};

struct CopyContext {
  std::unordered_map<const Object*, Object*> copies;  // Of the nodes and components of a copied subtree.
};

// How a type is read, written and (where plain assignment will not do) copied. Specialise it for a type of your own:
//   static void Read(const DataTree&, T&, const ReadContext&);
//   static DataTree Write(const T&);
//   static void Copy(const T& from, T& to, const CopyContext&);  // optional
template <class T>
struct Codec;

// Lays the tree over `value`: missing keys keep what is there, lists and maps are replaced. Unknown keys are mistakes
// in authored data and ignored elsewhere. A record's OnAfterDeserialize() runs afterwards, if it has one.
template <class T>
void ReadInto(const DataTree& tree, T& value, const ReadContext& context = {}) {
  Codec<T>::Read(tree, value, context);
}

template <class T>
T FromTree(const DataTree& tree, const ReadContext& context = {}) {
  T value{};
  ReadInto(tree, value, context);
  return value;
}

// A record's OnBeforeSerialize() runs first, if it has one. Enumerations are written as numbers.
template <class T>
DataTree ToTree(const T& value) {
  return Codec<T>::Write(value);
}

// Copies the listed fields only, deeply, with both hooks; records behind a shared_ptr keep their class.
template <class T>
void CopyFields(const T& from, T& to, const CopyContext& context = {}) {
  if constexpr (requires { Codec<T>::Copy(from, to, context); }) {
    Codec<T>::Copy(from, to, context);
  } else {
    to = from;
  }
}

// A class's field list at run time, so that one body of code serves every class.
struct FieldList {
  struct Type {
    void (*read)(const DataTree&, void*, const ReadContext&);
    DataTree (*write)(const void*);
    void (*copy)(const void*, void*, const CopyContext&);
  };
  struct Field {
    std::string_view name;
    void* (*locate)(void* record);
    const Type* type;
  };
  struct Base {
    void* (*locate)(void* record);
    const FieldList* fields;
  };

  void Read(const DataTree& tree, void* record, const ReadContext& context) const;
  DataTree Write(const void* record) const;
  void Copy(const void* from, void* to, const CopyContext& context) const;
  bool Extends(const FieldList& other) const;

  const std::type_info* type = nullptr;
  std::vector<Base> bases;
  std::vector<Field> fields;
  void (*beforeWrite)(void*) = nullptr;
  void (*afterRead)(void*) = nullptr;
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T>
inline constexpr FieldList::Type kFieldType{[](const DataTree& tree, void* value, const ReadContext& context) {
                                              ReadInto(tree, *static_cast<T*>(value), context);
                                            },
                                            [](const void* value) { return ToTree(*static_cast<const T*>(value)); },
                                            [](const void* from, void* to, const CopyContext& context) {
                                              CopyFields(*static_cast<const T*>(from), *static_cast<T*>(to), context);
                                            }};

template <class T, auto kMember>
void* LocateField(void* record) {
  return &(static_cast<T*>(record)->*kMember);
}

template <class T, class Base>
void* LocateBase(void* record) {
  return static_cast<Base*>(static_cast<T*>(record));
}

constexpr std::string_view FieldKey(std::string_view name) {
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

template <class T>
const FieldList& FieldsOf();

template <class T, template <class...> class List, class... Bases, class... Members>
FieldList Describe(List<Bases...>, List<Members...>) {
  FieldList list{
      &typeid(T),
      {FieldList::Base{&LocateBase<T, typename Bases::type>, &FieldsOf<typename Bases::type>()}...},
      {FieldList::Field{FieldKey(Members::name), &LocateField<T, Members::pointer>,
                        &kFieldType<std::remove_cvref_t<decltype(std::declval<T&>().*Members::pointer)>>}...}};
  if constexpr (requires(T& record) { record.OnBeforeSerialize(); }) {
    list.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeSerialize(); };
  }
  if constexpr (requires(T& record) { record.OnAfterDeserialize(); }) {
    list.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterDeserialize(); };
  }
  return list;
}

template <class T>
const FieldList& FieldsOf() {
  static_assert(Described<T>, "This class needs a FIELDS list, even an empty one");
  namespace describe = boost::describe;
  static const FieldList list = Describe<T>(describe::describe_bases<T, describe::mod_any_access>(),
                                            describe::describe_members<T, describe::mod_any_access>());
  return list;
}

std::int64_t ReadInteger(const DataTree& tree, std::int64_t min, std::int64_t max);
// Map keys are texts; this gives a number back for one that spells a number.
DataTree KeyAsValue(const DataTree::Member& member);
std::string ValueAsKey(const DataTree& value);

// For records behind a shared_ptr whose class is not the pointer's: these go by the class table and the key "class".
inline constexpr std::string_view kClassKey = "class";
std::shared_ptr<Object> ReadNamedClass(const DataTree& tree, const ReadContext& context);
DataTree WriteNamedClass(const Object& record);
std::shared_ptr<Object> CopyNamedClass(const Object& record, const CopyContext& context);

}  // namespace detail

// The names come from ENUM_NAMES.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto entry) {
    if (name == entry.name) found = entry.value;
  });
  return found;
}

// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = nullptr;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto entry) {
    if (!name && value == entry.value) name = entry.name;
  });
  return name ? name : std::to_string(static_cast<std::int64_t>(value));
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto entry) { values.push_back(entry.value); });
  return values;
}

// Plain values. Null leaves a number or a switch as it is and empties a text. A vector is [x, y] or one number for
// both, a rectangle [left, bottom, right, top], a colour "#rrggbb", "#rrggbbaa" or [r, g, b, a].
template <class T>
concept PlainValue = boost::mp11::mp_contains<
    boost::mp11::mp_list<bool, float, double, std::string, DateTime, Vec2, Vec3, Rect, Color, Curve, DataTree>,
    T>::value;

template <PlainValue T>
struct Codec<T> {
  static void Read(const DataTree& tree, T& value, const ReadContext&);
  static DataTree Write(const T& value);
};

template <std::integral T>
  requires(!PlainValue<T>)
struct Codec<T> {
  static void Read(const DataTree& tree, T& value, const ReadContext&) {
    if (tree.IsNull()) return;
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t)) {
      value = tree.AsUInt64();
    } else {
      value = static_cast<T>(detail::ReadInteger(tree, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
  }
  static DataTree Write(T value) { return value; }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const DataTree& tree, T& value, const ReadContext&) {
    if (tree.IsNull()) return;
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (tree.IsText()) {
        const auto named = EnumFromName<T>(tree.AsText());
        if (!named) tree.Fail("'" + tree.AsText() + "' is no value of " + TypeName(typeid(T)));
        value = *named;
        return;
      }
    }
    value = static_cast<T>(FromTree<std::underlying_type_t<T>>(tree));
  }
  static DataTree Write(T value) { return static_cast<std::underlying_type_t<T>>(value); }
};

template <Described T>
struct Codec<T> {
  static void Read(const DataTree& tree, T& value, const ReadContext& context) {
    detail::FieldsOf<T>().Read(tree, &value, context);
  }
  static DataTree Write(const T& value) { return detail::FieldsOf<T>().Write(&value); }
  static void Copy(const T& from, T& to, const CopyContext& context) {
    detail::FieldsOf<T>().Copy(&from, &to, context);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const DataTree& tree, std::optional<T>& value, const ReadContext& context) {
    if (tree.IsNull()) return value.reset();
    value.emplace(FromTree<T>(tree, context));
  }
  static DataTree Write(const std::optional<T>& value) { return value ? ToTree(*value) : DataTree(); }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyContext& context) {
    if (!from) return to.reset();
    CopyFields(*from, to.emplace(T{}), context);
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static constexpr bool kMayBeDerived = std::derived_from<T, Object>;
  static constexpr bool kCanBeMade = std::is_default_constructible_v<T>;

  static void Read(const DataTree& tree, std::shared_ptr<T>& value, const ReadContext& context) {
    if (tree.IsNull()) return value.reset();
    if constexpr (kMayBeDerived) {
      if (!kCanBeMade || tree.Has(detail::kClassKey)) {
        value = std::dynamic_pointer_cast<T>(detail::ReadNamedClass(tree, context));
        if (!value) tree.Fail("this class is no " + TypeName(typeid(T)));
        return;
      }
    }
    if constexpr (kCanBeMade) {
      value = std::make_shared<T>();
      ReadInto(tree, *value, context);
    }
  }

  static DataTree Write(const std::shared_ptr<T>& value) {
    const T* record = value.get();
    if (!record) return {};
    if constexpr (kMayBeDerived) {
      if (typeid(*record) != typeid(T)) return detail::WriteNamedClass(*record);
    }
    return ToTree(*record);
  }

  static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CopyContext& context) {
    const T* record = from.get();
    if (!record) return to.reset();
    if constexpr (kMayBeDerived) {
      if (typeid(*record) != typeid(T)) {
        to = std::dynamic_pointer_cast<T>(detail::CopyNamedClass(*record, context));
        return;
      }
    }
    if constexpr (kCanBeMade) {
      auto copy = std::make_shared<T>();
      CopyFields(*record, *copy, context);
      to = std::move(copy);
    }
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const DataTree& tree, std::vector<T>& list, const ReadContext& context) {
    list.clear();
    for (const DataTree& item : tree.Items()) list.push_back(FromTree<T>(item, context));
  }
  static DataTree Write(const std::vector<T>& list) {
    DataTree tree = DataTree::MakeList();
    for (const T& item : list) tree.Push(ToTree(item));
    return tree;
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& context) {
    to.clear();
    for (const T& item : from) {
      T copy{};
      CopyFields(item, copy, context);
      to.push_back(std::move(copy));
    }
  }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
  static void Read(const DataTree& tree, std::array<T, kSize>& list, const ReadContext& context) {
    if (tree.Items().size() != kSize) tree.Fail("expected a list of " + std::to_string(kSize));
    for (std::size_t i = 0; i < kSize; ++i) ReadInto(tree.Items()[i], list[i], context);
  }
  static DataTree Write(const std::array<T, kSize>& list) {
    DataTree tree = DataTree::MakeList();
    for (const T& item : list) tree.Push(ToTree(item));
    return tree;
  }
  static void Copy(const std::array<T, kSize>& from, std::array<T, kSize>& to, const CopyContext& context) {
    for (std::size_t i = 0; i < kSize; ++i) CopyFields(from[i], to[i], context);
  }
};

// OrderedMap and std::map, keyed by texts, numbers, enumerations or anything that is written as one of those.
template <class Map>
  requires requires { typename Map::mapped_type; } && (!Described<Map>)
struct Codec<Map> {
  using Key = typename Map::key_type;

  static void Read(const DataTree& tree, Map& map, const ReadContext& context) {
    map.clear();
    for (const DataTree::Member& member : tree.Members()) {
      if constexpr (std::same_as<Key, std::string>) {
        ReadInto(member.value, map[member.key], context);
      } else {
        ReadInto(member.value, map[FromTree<Key>(detail::KeyAsValue(member))], context);
      }
    }
  }
  static DataTree Write(const Map& map) {
    DataTree::Map members;
    for (const auto& [key, value] : map) members.push_back({detail::ValueAsKey(ToTree(key)), ToTree(value)});
    return DataTree::MakeMap(std::move(members));
  }
  static void Copy(const Map& from, Map& to, const CopyContext& context) {
    to.clear();
    for (const auto& [key, value] : from) CopyFields(value, to[key], context);
  }
};

}  // namespace engine
