/*
 * Stores documents as rows of one SQLite table and reads them back. The fields are kept as JSON
 * text, and the few that can be filtered or ordered by are also copied into columns of their own
 * when a document is saved. Finding, listing and querying share one SELECT and one reader, which
 * limits how much is read at a time. Saving and deleting settle the storage charge first, while
 * the old row is still there, and only then change the row.
 */
#include "backend/documents/document_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/crc.hpp>

#include "backend/base/calendar.h"
#include "backend/base/database.h"
#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"
#include "backend/documents/read_budget.h"
#include "backend/documents/storage_budget.h"
#include "backend/documents/typed_value.h"

namespace backend {
namespace {

constexpr size_t kMaxDocumentBytes = 1 << 20;
// Profiles and matches. Everyone lists them, so one player's must not be able to spoil the lists for all.
constexpr size_t kMaxSharedDocumentBytes = 64 << 10;

// What a row holds besides its fields: the indexes, the times and the checksum.
constexpr std::int64_t kRowBytes = 128;

// ReadDocuments takes the columns by position, so their order here must match it. Callers append
// further conditions; the collection is always the first parameter.
const std::string kSelect = "SELECT id, fields, created, updated, arrival FROM documents WHERE collection = ? ";

std::vector<Document> ReadDocuments(const Path& collection, Rows rows) {
  std::vector<Document> documents;
  for (ReadBudget budget; rows.Next();) {
    const std::string text = rows.Text(1);
    // Spent before the text is parsed, so that too large a result stops early.
    budget.Spend(text.size());
    documents.push_back(
        {collection.Child(rows.Text(0)), Json::parse(text), rows.Time(2), rows.Time(3), rows.Integer(4), text.size()});
  }
  return documents;
}

// Column names become part of the SQL text, so only these fixed ones can get there; the field name
// from the request never does.
std::string_view ColumnOf(const Path& collection, std::string_view field) {
  if (field == "Elo") return "elo";
  if (field == "LastEloUpdate") return "last_elo_update";
  if (field == "__name__") return "id";
  if (field == "UserId" && collection.MatchBucket()) return "match_user";
  throw Refusal(fmt::format("There is no index on \"{}\" here", field));
}

// Elo above 4 and below 5, for example, is 5 to 4 once both ends are included.
bool IsEmpty(const std::optional<NumberRange>& range) { return range && range->least > range->most; }

// The shape of the text depends only on which fields are filtered and ordered by, so the statements kept stay few.
std::string QueryText(const Path& collection, const DocumentQuery& query) {
  const auto ordered = [&](std::string_view field) {
    return std::ranges::any_of(query.order, [&](const Ordering& ordering) { return ordering.field == field; });
  };
  std::string conditions;
  // A filter already leaves out rows that lack the field, since a comparison with NULL is not true
  // in SQL. A field that is only ordered by needs a condition of its own for that.
  const auto require = [&](bool filtered, std::string_view field, std::string_view range) {
    if (filtered) {
      conditions += range;
    } else if (ordered(field)) {
      conditions += fmt::format("AND {} IS NOT NULL ", ColumnOf(collection, field));
    }
  };
  // Of equal Elos the index holds the documents in order of arrival, so that a query of one Elo sorts nothing.
  const bool oneElo = query.elo && query.elo->least == query.elo->most;
  require(query.elo.has_value(), "Elo", oneElo ? "AND elo = ?2 " : "AND elo BETWEEN ?2 AND ?3 ");
  require(query.lastEloUpdate.has_value(), "LastEloUpdate", "AND last_elo_update BETWEEN ?4 AND ?5 ");
  // Called only for its refusal: outside recorded matches there is no index on "UserId".
  if (query.userId) ColumnOf(collection, "UserId");
  // NULL stands for an upper end that is absent, or for an end that is not excluded. A range after
  // "ann", up to and including "bob", binds ?6 and ?8 to "ann", ?7 to "bob" and ?9 to NULL. The
  // test against NULL then holds for the rows left, because ">=" has dropped those without a user.
  require(
      query.userId.has_value(), "UserId",
      "AND match_user >= ?6 AND (?7 IS NULL OR match_user <= ?7) AND match_user IS NOT ?8 AND match_user IS NOT ?9 ");

  std::string columns;
  for (const auto& [field, descending] : query.order) {
    // Compares addresses and not names, to tell the last ordering from an earlier one by the same
    // field.
    if (field == "__name__" && &field != &query.order.back().field)
      throw Refusal("\"__name__\" can only be the last ordering");
    if (std::ranges::count(query.order, field, &Ordering::field) > 1)
      throw Refusal(fmt::format("The query orders by \"{}\" twice", field));
    columns += fmt::format("{} {}, ", ColumnOf(collection, field), descending ? "DESC" : "ASC");
  }
  const bool byName = !query.order.empty() && query.order.back().field == "__name__";
  // Ordering by Elo, descending, gives "elo DESC, arrival". With "__name__" after it, the result
  // is "elo DESC, id ASC", and only the trailing comma and space are cut.
  columns = byName ? columns.substr(0, columns.size() - 2) : columns + "arrival";
  // The limit is always there and has the highest number, so the statement has ten parameters
  // whichever conditions are left out, and QueryDocuments can bind the same ten values each time.
  return fmt::format("{}{}ORDER BY {} LIMIT ?10", kSelect, conditions, columns);
}

std::string FieldText(const Json& fields, std::string_view name, std::string_view kind) {
  const Json* content = FindField(fields, name, kind);
  return content ? content->get<std::string>() : "";
}

StoragePool PoolOf(const Path& path) {
  return path.Steps().front() == kUsersCollection ? StoragePool::Own : StoragePool::Shared;
}

// Fields of 100 bytes, in a collection whose path has 8, under an id of 3, cost 100 + 8 + 3 + 128
// = 239 bytes.
Charge ChargeFor(const Path& path, std::string_view writer, std::string_view fields) {
  const auto bytes = static_cast<std::int64_t>(fields.size() + path.Parent().Text().size() + path.Id().size());
  return {std::string(writer), PoolOf(path), bytes + kRowBytes};
}

// The casts make SQLite count bytes, as size() does. It counts the length of a text in characters,
// so a document with an "é" would otherwise give back less than it took.
std::optional<Charge> ChargeOf(Database& database, const Path& path) {
  // What ChargeFor gave.
  static const std::string sql = fmt::format(
      "SELECT charged_to, length(CAST(fields AS BLOB)) + length(CAST(collection AS BLOB)) + length(CAST(id AS BLOB)) "
      "+ {} FROM documents WHERE collection = ? AND id = ?",
      kRowBytes);
  Rows rows = database.Query(sql, path.Parent().Text(), path.Id());
  if (!rows.Next()) return std::nullopt;
  return Charge{rows.Text(0), PoolOf(path), rows.Integer(1)};
}

// What a replacement keeps of the row that it replaces.
struct Replaced {
  // Both stay empty if there was no row to replace.
  std::optional<std::int64_t> arrival;
  std::optional<Timestamp> created;
};

// The replaced row goes before its successor comes, so that SQLite frees its pages before it takes any for the new
// one: a replacement then needs no more room than the row had, which at the data ceiling is all there is.
Replaced TakeOut(Database& database, const Path& path) {
  Rows rows = database.Query("DELETE FROM documents WHERE collection = ? AND id = ? RETURNING arrival, created",
                             path.Parent().Text(), path.Id());
  Replaced replaced;
  while (rows.Next()) replaced = {rows.Integer(0), rows.Time(1)};
  return replaced;
}

}  // namespace

// The wider signed type keeps checksums from 2^31 upwards positive, so that they compare equal
// when read back.
std::int64_t Checksum(std::string_view fields) {
  boost::crc_32_type crc;
  crc.process_bytes(fields.data(), fields.size());
  return crc.checksum();
}

std::optional<Document> FindDocument(Database& database, const Path& path) {
  const Path collection = path.Parent();
  std::vector<Document> found =
      ReadDocuments(collection, database.Query(kSelect + "AND id = ?", collection.Text(), path.Id()));
  return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

void SaveDocument(Database& database, const Path& path, const Json& fields, Timestamp now, std::string_view writer) {
  const std::string text = ToText(fields);
  const size_t limit = path.Steps().front() == kUsersCollection ? kMaxDocumentBytes : kMaxSharedDocumentBytes;
  if (text.size() > limit) throw Refusal(fmt::format("The document would be larger than {} bytes", limit));
  // Must come before TakeOut, because ChargeOf reads the row that TakeOut deletes.
  MoveCharge(database, ChargeOf(database, path), ChargeFor(path, writer, text));
  const std::optional<int> bucket = path.Steps().front() == kMatchesCollection ? path.MatchBucket() : std::nullopt;
  const Replaced replaced = TakeOut(database, path);
  // A replacement keeps its arrival, and so its place in lists, as well as its creation time; a
  // new document gets the current time. An empty writer is stored as NULL. The last value tells,
  // for a match with a bucket, whether its user has an account at the time of saving.
  database.Run(
      "INSERT INTO documents VALUES (?11, ?1, ?2, coalesce(?12, ?3), ?3, ?4, ?5, ?6, ?7, ?8, ?9, nullif(?10, ''), "
      "iif(?6 IS NULL, NULL, ?7 IN (SELECT id FROM accounts)))",
      path.Parent().Text(), path.Id(), now, ParseInteger<std::int64_t>(FieldText(fields, "Elo", "integerValue")),
      ParseTimestamp(FieldText(fields, "LastEloUpdate", "timestampValue")), bucket,
      bucket ? std::optional(FieldText(fields, "UserId", "stringValue")) : std::nullopt, text, Checksum(text), writer,
      replaced.arrival, replaced.created);
}

void DeleteDocument(Database& database, const Path& path) {
  // Comes before the deletion, since the amount to give back is worked out from the row.
  MoveCharge(database, ChargeOf(database, path), std::nullopt);
  database.Run("DELETE FROM documents WHERE collection = ? AND id = ?", path.Parent().Text(), path.Id());
}

bool AreDocumentsWhole(Database& database) {
  // Computes each checksum again from the stored text and stops at the first that differs. An
  // empty table counts as whole.
  for (Rows rows = database.Query("SELECT fields, checksum FROM documents"); rows.Next();) {
    if (Checksum(rows.Text(0)) != rows.Integer(1)) return false;
  }
  return true;
}

// The given arrival itself is left out, so a caller can go on from the last document that it got.
std::vector<Document> ListDocuments(Database& database, const Path& collection, std::int64_t afterArrival, int limit) {
  return ReadDocuments(collection, database.Query(kSelect + "AND arrival > ? ORDER BY arrival LIMIT ?",
                                                  collection.Text(), afterArrival, limit));
}

std::vector<Document> QueryDocuments(Database& database, const Path& collection, const DocumentQuery& query) {
  // Built before the early return, so that a query with an unknown field or a wrong ordering is
  // refused even if it could match nothing.
  const std::string sql = QueryText(collection, query);
  if (query.matchesNothing || IsEmpty(query.elo) || IsEmpty(query.lastEloUpdate)) return {};
  // Where a filter is missing, the text has no condition on these values, and the defaults merely
  // fill the parameters.
  const NumberRange elo = query.elo.value_or(NumberRange{});
  const NumberRange update = query.lastEloUpdate.value_or(NumberRange{});
  const TextRange user = query.userId.value_or(TextRange{});
  const auto excluded = [](bool excludes, const std::optional<std::string>& end) {
    return excludes ? end : std::nullopt;
  };
  // A limit of 20 stays 20, while 1000 or a negative one becomes 300.
  return ReadDocuments(
      collection,
      database.Query(sql, collection.Text(), elo.least, elo.most, update.least, update.most, user.least, user.most,
                     excluded(user.excludesLeast, user.least), excluded(user.excludesMost, user.most),
                     query.limit < 0 ? kMaxQueryRows : std::min(query.limit, kMaxQueryRows)));
}

}  // namespace backend
