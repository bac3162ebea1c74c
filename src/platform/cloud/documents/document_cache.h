#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/data_tree.h"
#include "platform/cloud/documents/document_write.h"

namespace platform {

// What the server last said, for the times when it cannot be asked. The entries unchanged for longest make way for new
// ones. A failure of the save store only costs the entry.
class DocumentCache {
 public:
  // Each account has entries of its own.
  explicit DocumentCache(std::string_view caller);

  DocumentState FindDocument(std::string_view path) const;
  void KeepDocument(std::string_view path, const DocumentState& document) const;

  // Answers to queries, by the text of the query.
  std::optional<engine::DataTree> Find(std::string_view key) const;
  void Keep(std::string_view key, const engine::DataTree& value) const;

 private:
  std::string prefix;
};

}  // namespace platform
