#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_tree.h"

namespace platform {

// What this device knows of one document.
struct DocumentState {
  bool known = false;
  // None if there is no such document.
  std::optional<engine::DataTree> fields;
};

// One change to one document. Making it twice does no more than making it once, so it can be sent again in doubt.
class DocumentWrite {
 public:
  static DocumentWrite Set(std::string path, engine::DataTree fields);
  static DocumentWrite Merge(std::string path, engine::DataTree fields);
  static DocumentWrite Update(std::string path, const engine::DataTree& valuesByPath);
  static DocumentWrite Delete(std::string path);

  // The form in which it waits in the queue.
  static DocumentWrite FromStored(const engine::DataTree& stored);
  engine::DataTree ToStored() const;
  // One element of a commit's "writes".
  engine::DataTree ToWire() const;

  const std::string& Path() const { return path; }
  // Does to the document what the server will do.
  void ApplyTo(DocumentState& document) const;

 private:
  // Queued writes hold these numbers.
  enum class Kind { Set = 0, Merge = 1, Update = 2, Delete = 3 };
  using FieldPath = std::vector<std::string>;

  DocumentWrite(Kind kind, std::string path, engine::DataTree fields = {})
      : kind(kind), path(std::move(path)), fields(std::move(fields)) {}

  Kind kind;
  std::string path;
  engine::DataTree fields;
  // The fields that a merge or an update replaces. None lies inside another.
  std::vector<FieldPath> mask;
};

}  // namespace platform
