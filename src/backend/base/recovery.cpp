#include "backend/base/recovery.h"

#include <sqlite3.h>
#include <unistd.h>

#include "backend/base/database.h"
#include "engine/base/files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

bool HoldsData(const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); }

std::string Columns(Database& database) {
  Rows rows = database.Query(
      "SELECT group_concat(tables.name || ' ' || columns.name || ' ' || columns.type || columns.pk) "
      "FROM sqlite_schema AS tables, pragma_table_info(tables.name) AS columns WHERE tables.type = 'table'");
  rows.Next();
  return rows.Text(0);
}

std::string ColumnsOf(const char* schema) {
  Database model(Database::kInMemory);
  model.RunScript(schema);
  return Columns(model);
}

bool MeansDamage(const DatabaseError& error, const fs::path& file) {
  // A file's header can claim that it is of a format that may only be read.
  if (error.code == SQLITE_READONLY) return access(file.c_str(), W_OK) == 0;
  return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

bool IsWhole(const fs::path& file, const char* schema, const std::function<bool(Database&)>& isSound) {
  try {
    Database database(file, Database::OnClose::LeaveLog);
    return database.Write([&] {
      if (database.Integer("SELECT integrity_check = 'ok' FROM pragma_integrity_check") != 1) return false;
      const std::string columns = Columns(database);
      return columns.empty() || (columns == ColumnsOf(schema) && (!isSound || isSound(database)));
    });
  } catch (const DatabaseError& error) {
    if (!MeansDamage(error, file)) throw;
    return false;
  }
}

}  // namespace

std::optional<fs::path> SetAsideIfDamaged(const fs::path& file, const char* schema,
                                          const std::function<bool(Database&)>& isSound) {
  const fs::path log = file.string() + "-wal";
  // SQLite would delete a log that has lost its database.
  if (!HoldsData(file)) return HoldsData(log) ? std::optional(engine::SetAside(log)) : std::nullopt;
  if (IsWhole(file, schema, isSound)) return std::nullopt;
  const fs::path kept = engine::SetAside(file);
  if (HoldsData(log)) fs::rename(log, kept.string() + "-wal");
  return kept;
}

}  // namespace backend
