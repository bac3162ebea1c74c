#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/base/json.h"
#include "backend/documents/path.h"
#include "backend/settings.h"

// Documents as stored, without access rules. To be called inside a transaction.
namespace backend {

class Database;

// The most documents that a query answers, whatever limit it asks for.
inline constexpr int kMaxQueryRows = 300;

struct Document {
  Path path;
  Json fields;
  Timestamp created;
  Timestamp updated;
  std::int64_t arrival = 0;
  size_t storedBytes = 0;
};

// "Elo", "LastEloUpdate", "UserId" (recorded matches only): the fields with an index. "__name__" is the document's id.
struct Ordering {
  std::string field;
  bool descending = false;
};

// Both ends included.
struct NumberRange {
  std::int64_t least = std::numeric_limits<std::int64_t>::min();
  std::int64_t most = std::numeric_limits<std::int64_t>::max();
};

struct TextRange {
  std::string least;
  bool excludesLeast = false;
  std::optional<std::string> most;
  bool excludesMost = false;
};

// Leaves out documents that lack a field that it filters or orders by. Ties go by arrival, unless the last ordering is
// by "__name__".
struct DocumentQuery {
  std::optional<NumberRange> elo;
  // Microseconds since 1970.
  std::optional<NumberRange> lastEloUpdate;
  std::optional<TextRange> userId;
  std::vector<Ordering> order;
  // Negative: none. Either way, no more than kMaxQueryRows are read.
  int limit = -1;
  // As when a field is compared with a value of another kind.
  bool matchesNothing = false;
};

// What the column "checksum" holds for a document's fields as stored.
std::int64_t Checksum(std::string_view fields);

std::optional<Document> FindDocument(Database& database, const Path& path);
// The fields must be checked ones. The writer pays for them out of its storage budget; an empty one is nobody.
// Throws a Refusal if they are too large, or the writer's budget too small.
void SaveDocument(Database& database, const Path& path, const Json& fields, Timestamp now, std::string_view writer);
// Gives its writer back what it took.
void DeleteDocument(Database& database, const Path& path);
// Reads them all.
bool AreDocumentsWhole(Database& database);

// These two throw a Refusal when they exceed a ReadBudget.
// In order of arrival.
std::vector<Document> ListDocuments(Database& database, const Path& collection, std::int64_t afterArrival, int limit);
std::vector<Document> QueryDocuments(Database& database, const Path& collection, const DocumentQuery& query);

}  // namespace backend
