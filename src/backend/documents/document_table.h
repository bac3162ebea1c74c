#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/base/json.h"
#include "backend/documents/path.h"
#include "backend/settings.h"

// Documents as stored, without access rules. To be called inside a transaction.
namespace backend {

class Database;

struct Document {
  Path path;
  Json fields;
  Timestamp created;
  Timestamp updated;
  std::int64_t arrival = 0;
  size_t storedBytes = 0;
};

struct Ordering {
  // "Elo" or "LastEloUpdate": no other field has an index.
  std::string field;
  bool descending = false;
};

std::optional<Document> FindDocument(Database& database, const Path& path);
// The fields must be checked ones. Throws a Refusal if they are too large.
void SaveDocument(Database& database, const Path& path, const Json& fields, Timestamp now);
void DeleteDocument(Database& database, const Path& path);
// Reads them all.
bool AreDocumentsWhole(Database& database);

// These two throw a Refusal when they exceed a ReadBudget.
// In order of arrival.
std::vector<Document> ListDocuments(Database& database, const Path& collection, std::int64_t afterArrival, int limit);
// Leaves out documents that lack one of the fields. Ties go by arrival.
std::vector<Document> QueryDocuments(Database& database, const Path& collection, const std::vector<Ordering>& order,
                                     int limit);

}  // namespace backend
