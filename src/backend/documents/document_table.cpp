#include "backend/documents/document_table.h"

#include <fmt/format.h>

#include <boost/crc.hpp>

#include "backend/base/calendar.h"
#include "backend/base/database.h"
#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"
#include "backend/documents/read_budget.h"
#include "backend/documents/typed_value.h"

namespace backend {
namespace {

constexpr size_t kMaxDocumentBytes = 1 << 20;
// Profiles and matches. Everyone lists them, so one player's must not be able to spoil the lists for all.
constexpr size_t kMaxSharedDocumentBytes = 64 << 10;
constexpr size_t kMaxOrderings = 2;

const std::string kSelect = "SELECT id, fields, created, updated, arrival FROM documents WHERE collection = ? ";

std::vector<Document> ReadDocuments(const Path& collection, Rows rows) {
  std::vector<Document> documents;
  for (ReadBudget budget; rows.Next();) {
    const std::string text = rows.Text(1);
    budget.Spend(text.size());
    documents.push_back(
        {collection.Child(rows.Text(0)), Json::parse(text), rows.Time(2), rows.Time(3), rows.Integer(4), text.size()});
  }
  return documents;
}

std::int64_t Checksum(std::string_view text) {
  boost::crc_32_type crc;
  crc.process_bytes(text.data(), text.size());
  return crc.checksum();
}

std::string_view ColumnOf(std::string_view field) {
  if (field == "Elo") return "elo";
  if (field == "LastEloUpdate") return "last_elo_update";
  throw Refusal(fmt::format("There is no index to order by \"{}\"", field));
}

std::string FieldText(const Json& fields, std::string_view name, std::string_view kind) {
  const Json* content = FindField(fields, name, kind);
  return content ? content->get<std::string>() : "";
}

}  // namespace

std::optional<Document> FindDocument(Database& database, const Path& path) {
  const Path collection = path.Parent();
  std::vector<Document> found =
      ReadDocuments(collection, database.Query(kSelect + "AND id = ?", collection.Text(), path.Id()));
  return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

void SaveDocument(Database& database, const Path& path, const Json& fields, Timestamp now) {
  const std::string text = ToText(fields);
  const size_t limit = path.Steps().front() == kUsersCollection ? kMaxDocumentBytes : kMaxSharedDocumentBytes;
  if (text.size() > limit) throw Refusal(fmt::format("The document would be larger than {} bytes", limit));
  const std::optional<int> bucket = path.Steps().front() == kMatchesCollection ? path.MatchBucket() : std::nullopt;
  database.Run(
      "INSERT INTO documents VALUES (NULL, ?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (collection, id) DO "
      "UPDATE "
      "SET "
      "updated = ?3, elo = ?4, last_elo_update = ?5, match_user = ?7, fields = ?8, checksum = ?9",
      path.Parent().Text(), path.Id(), now, ParseInteger<std::int64_t>(FieldText(fields, "Elo", "integerValue")),
      ParseTimestamp(FieldText(fields, "LastEloUpdate", "timestampValue")), bucket,
      bucket ? std::optional(FieldText(fields, "UserId", "stringValue")) : std::nullopt, text, Checksum(text));
}

void DeleteDocument(Database& database, const Path& path) {
  database.Run("DELETE FROM documents WHERE collection = ? AND id = ?", path.Parent().Text(), path.Id());
}

bool AreDocumentsWhole(Database& database) {
  for (Rows rows = database.Query("SELECT fields, checksum FROM documents"); rows.Next();) {
    if (Checksum(rows.Text(0)) != rows.Integer(1)) return false;
  }
  return true;
}

std::vector<Document> ListDocuments(Database& database, const Path& collection, std::int64_t afterArrival, int limit) {
  return ReadDocuments(collection, database.Query(kSelect + "AND arrival > ? ORDER BY arrival LIMIT ?",
                                                  collection.Text(), afterArrival, limit));
}

std::vector<Document> QueryDocuments(Database& database, const Path& collection, const std::vector<Ordering>& order,
                                     int limit) {
  if (order.size() > kMaxOrderings) throw Refusal("The query orders by too many fields");
  std::string conditions;
  std::string columns;
  for (const auto& [field, descending] : order) {
    conditions += fmt::format("AND {} IS NOT NULL ", ColumnOf(field));
    columns += fmt::format("{} {}, ", ColumnOf(field), descending ? "DESC" : "ASC");
  }
  const std::string sql = fmt::format("{}{}ORDER BY {}arrival LIMIT ?", kSelect, conditions, columns);
  return ReadDocuments(collection, database.Query(sql, collection.Text(), limit));
}

}  // namespace backend
