#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/errors.h"
#include "engine/time/date_time.h"

namespace engine {

// Untyped data: an authored file, a JSON text, a save or a cloud document. Maps keep their order. Asking for a kind
// that a value is not throws DataError.
class DataTree {
 public:
  enum class Kind { Null, Bool, Int, Real, Text, Time, List, Map };

  struct Member;
  using List = std::vector<DataTree>;
  using Map = std::vector<Member>;

  // Where an authored value was written.
  struct Source {
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string spelling;
  };

  DataTree();
  DataTree(std::nullptr_t);
  DataTree(std::same_as<bool> auto value) : DataTree(Tag(), static_cast<bool>(value)) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  DataTree(T value) : DataTree(Tag(), static_cast<Widened<T>>(value)) {}
  DataTree(double value);
  // Keeps the float's shortest decimal form: 0.1f becomes 0.1.
  DataTree(float value);
  DataTree(std::string value);
  DataTree(std::string_view value);
  DataTree(const char* value);
  DataTree(DateTime value);
  DataTree(const DataTree& other);
  DataTree(DataTree&& other) noexcept;
  DataTree& operator=(DataTree other) noexcept;
  ~DataTree();

  static DataTree MakeList(List items = {});
  // DataTree::MakeMap({{"elo", 12}, {"name", "Fox"}})
  static DataTree MakeMap(Map members);
  static DataTree MakeMap();

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInt() const { return GetKind() == Kind::Int; }
  bool IsNumber() const { return IsInt() || GetKind() == Kind::Real; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }

  bool AsBool() const;
  // These three take a real number too, if it is whole, and refuse one that does not fit.
  int AsInt() const;
  std::int64_t AsInt64() const;
  std::uint64_t AsUInt64() const;
  double AsDouble() const;
  float AsFloat() const;
  // An authored number or switch reads as it was spelled.
  const std::string& AsText() const;
  // Also from its ISO text.
  DateTime AsTime() const;

  // Null counts as empty, and the changing forms turn it into a list or a map.
  const List& Items() const;
  List& Items();
  const Map& Members() const;
  Map& Members();

  // Null (or, for `[]`, a null value) when the key is missing or this is no map.
  const DataTree* Find(std::string_view key) const;
  DataTree* Find(std::string_view key);
  const DataTree& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Throws when the key is missing.
  const DataTree& At(std::string_view key) const;

  // Replaces in place or appends, and gives the stored value.
  DataTree& Set(std::string_view key, DataTree value);
  void Erase(std::string_view key);
  DataTree& Push(DataTree value);
  // Lays `over` on top: maps merge key by key, anything else is replaced.
  void Merge(const DataTree& over);

  // Ignores sources and the order of keys.
  bool operator==(const DataTree& other) const;

  bool IsAuthored() const { return source != nullptr; }
  const std::shared_ptr<const Source>& GetSource() const { return source; }
  void SetSource(std::shared_ptr<const Source> value) { source = std::move(value); }
  // "file:line", or empty when it was not authored.
  std::string Place() const;
  // Throws DataError "file:line: problem".
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Tag {};
  template <class T>
  using Widened = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;

  DataTree(Tag, bool value);
  DataTree(Tag, std::int64_t value);
  DataTree(Tag, std::uint64_t value);

  // The unsigned kind holds only what the signed one cannot.
  std::variant<std::monostate, bool, std::int64_t, double, std::string, DateTime, List, Map, std::uint64_t> content;
  std::shared_ptr<const Source> source;
};

struct DataTree::Member {
  std::string key;
  DataTree value;
};

// Throws DataError for malformed or very deeply nested text.
DataTree ParseJson(std::string_view text);
// Compact. Times become ISO texts, and numbers that are not finite become null.
std::string ToJson(const DataTree& tree);

// Text that is not YAML at all, at a line counted from 1.
struct YamlSyntaxError : DataError {
  YamlSyntaxError(const std::string& file, int line, std::string problem);
  int line;
  std::string problem;  // the reader's own words, as "illegal map value"
};

// `file` is the name that messages give. Knows anchors, "<<" merges, and `!include path`, which stands for the asset
// at that path. Throws YamlSyntaxError for text that is not YAML.
DataTree ParseYaml(std::string_view text, std::string file);

}  // namespace engine
