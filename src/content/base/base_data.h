#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace korvel {

// What an id field holds when it names nothing.
inline constexpr int kNoId = -1;

// Records are shared: player records and screens keep hold of them, even past a reload of their asset.
template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

// An authored record, known by its id.
class BaseData : public Object {
 public:
  BaseData() = default;
  // Draws the id from the game's random source, so loading goes through the default constructor.
  explicit BaseData(std::string name);

  virtual std::string ToString() const { return name; }
  // A deep copy of the same class with a new id; records inside it keep theirs.
  virtual std::shared_ptr<BaseData> Clone() const;

  static int DrawId();

  int id = 0;
  std::string name;

  FIELDS(BaseData, (), id, name)
};

// A record that describes a kind of thing.
class BaseDefinition : public BaseData {
 public:
  using BaseData::BaseData;

  FIELDS(BaseDefinition, (BaseData))
};

// A record that is one thing of the kind T.
template <class T>
class BaseDetail : public BaseData {
 public:
  BaseDetail() = default;
  explicit BaseDetail(const T& definition) : BaseData(definition.name), definitionId(definition.id) {}

  std::shared_ptr<T> Definition() const { return GetDefinition(definitionId); }
  virtual std::shared_ptr<T> GetDefinition(int definitionId) const = 0;

  int definitionId = 0;

  FIELDS(BaseDetail, (BaseData), definitionId)
};

// A record without an id of its own that can be copied deeply.
class Cloneable : public Object {
 public:
  virtual std::shared_ptr<Cloneable> Clone() const;

  FIELDS(Cloneable, ())
};

// An authored asset of which there may be many.
class BaseAsset : public Object {
  FIELDS(BaseAsset, ())
};

// Clone() with the record's own type.
template <class T>
std::shared_ptr<T> CloneOf(const T& record) {
  return std::static_pointer_cast<T>(record.Clone());
}

template <class T>
SharedList<T> CloneAll(const SharedList<T>& records) {
  SharedList<T> copies;
  for (const auto& record : records) copies.push_back(CloneOf(*record));
  return copies;
}

// The first record whose field has this value, or null.
template <class T, class Field, class Value>
std::shared_ptr<T> FirstWith(const SharedList<T>& records, Field field, const Value& value) {
  for (const auto& record : records) {
    if ((*record).*field == value) return record;
  }
  return nullptr;
}

template <class T>
std::shared_ptr<T> FirstWithId(const SharedList<T>& records, int id) {
  return FirstWith(records, &T::id, id);
}

template <class T>
std::shared_ptr<T> FirstNamed(const SharedList<T>& records, std::string_view name) {
  return FirstWith(records, &T::name, name);
}

// Removes the first occurrence, if there is one.
template <class T>
void RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& element) {
  if (const auto found = std::ranges::find(list, element); found != list.end()) list.erase(found);
}

}  // namespace korvel
