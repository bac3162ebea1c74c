#include "backend/base/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace backend {
namespace {

// How long to wait for another process that has the same file open.
constexpr int kBusyMilliseconds = 5000;

void Check(int result, sqlite3* connection) {
  if (result != SQLITE_OK) throw DatabaseError(fmt::format("Database error: {}", sqlite3_errmsg(connection)), result);
}

// SQLite gives its side files the permissions of this one. If this fails, so does opening, which says why.
void CreateOwnerOnly(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

}  // namespace

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

bool Rows::Next() {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, sqlite3_db_handle(statement.get()));
  return result == SQLITE_ROW;
}

bool Rows::IsNull(int column) const { return sqlite3_column_type(statement.get(), column) == SQLITE_NULL; }

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void Rows::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement.get(), index, value), sqlite3_db_handle(statement.get()));
}

void Rows::Bind(int index, std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
  Check(sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        sqlite3_db_handle(statement.get()));
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, OnClose onClose) {
  if (file != kInMemory) CreateOwnerOnly(file);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection.reset(opened);
  if (result != SQLITE_OK)
    throw DatabaseError(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)), result);
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, onClose == OnClose::LeaveLog, nullptr);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // FULL, because a client forgets a queued write as soon as it has been acknowledged.
  RunScript(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA cache_size = -32768;");
}

void Database::RunScript(const char* sql) {
  Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
}

sqlite3_stmt* Database::Compiled(std::string_view sql) {
  if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v3(connection.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr),
        connection.get());
  statements.emplace(sql, statement);
  return statement;
}

void Database::RollBack() {
  // Unchecked: after some errors, a full disk among them, SQLite has rolled back by itself.
  sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace backend
