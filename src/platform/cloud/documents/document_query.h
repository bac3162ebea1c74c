#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/documents.h"

namespace platform {

struct DocumentQuery {
  // The documents in the server's answer.
  static std::vector<Document> ReadResults(const engine::DataTree& answer);

  std::string Url() const;
  std::string Json() const;
  // Filters, orders and limits documents as the server does.
  void Arrange(std::vector<Document>& documents) const;

  std::string collection;
  std::vector<Ordering> order;
  std::optional<int> limit;
  std::optional<Range> range;
};

}  // namespace platform
