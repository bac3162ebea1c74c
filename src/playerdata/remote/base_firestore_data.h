#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "playerdata/remote/base_remote_data.h"

namespace korvel::remotedata {

// A document with a queue of changes, each a dotted field path and a value. A later change of a path, or of a path
// above or below it, wins over an earlier one.
class BaseFirestoreData : public BaseRemoteData {
 public:
  // The value is anything that has a Codec. A shared_ptr, a std::cref of one of this document's own fields, or a
  // function that gives the value, is read when the queue is sent.
  template <class Value>
  void AddRequest(std::string_view field, Value value) {
    Queue(std::string(field), [value = std::move(value)] { return Evaluate(value); });
  }

  // The key is a text or an int.
  template <class Key, class Value>
  void AddRequest(std::string_view field, const Key& key, Value value) {
    AddRequest(fmt::format("{}.{}", field, key), std::move(value));
  }

  template <class Map>
  void AddRequests(std::string_view field, const Map& entries) {
    for (const auto& [key, value] : entries) AddRequest(field, key, value);
  }

  template <class Map>
  void AddRequests(const Map& valuesByPath) {
    for (const auto& [path, value] : valuesByPath) AddRequest(path, value);
  }

  void UploadData() override;
  // Replaces the whole stored document, and leaves the queue as it is.
  Task<> UploadAll() const;

  virtual DataTree WriteFields() const = 0;
  virtual void ReadFields(const DataTree& fields) = 0;

  // "Collection/id".
  std::string Document;

 private:
  template <class Value>
  static DataTree Evaluate(const Value& value) {
    if constexpr (std::invocable<const Value&>) {
      return ToTree(value());
    } else if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
      return std::string_view(value);
    } else {
      return ToTree<std::remove_cvref_t<std::unwrap_reference_t<Value>>>(value);
    }
  }

  void Queue(const std::string& path, std::function<DataTree()> value);

  OrderedMap<std::string, std::function<DataTree()>> requests;
};

}  // namespace korvel::remotedata
