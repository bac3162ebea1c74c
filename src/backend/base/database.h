#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "backend/settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& text, int code) : std::runtime_error(text), code(code) {}

  // SQLite's primary result code.
  int code;
};

// The rows of one statement: `while (rows.Next()) rows.Text(0)`.
class Rows {
 public:
  Rows(Rows&&) = default;

  bool Next();
  bool IsNull(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
  Timestamp Time(int column) const { return Timestamp(Timestamp::duration(Integer(column))); }

 private:
  friend class Database;

  struct Reset {
    void operator()(sqlite3_stmt* statement) const;
  };

  explicit Rows(sqlite3_stmt* statement) : statement(statement) {}

  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view value);
  void Bind(int index, Timestamp value) { Bind(index, value.time_since_epoch().count()); }
  // Parameters start as NULL.
  template <class T>
  void Bind(int index, const std::optional<T>& value) {
    if (value) Bind(index, *value);
  }

  std::unique_ptr<sqlite3_stmt, Reset> statement;
};

// One SQLite file, shared by all threads. Statements run only inside Read or Write, which take turns and do not nest.
// Every failure throws DatabaseError.
class Database {
 public:
  // In place of a file name.
  static constexpr const char* kInMemory = ":memory:";
  // Whether closing folds the write-ahead log into the file.
  enum class OnClose { MergeLog, LeaveLog };

  explicit Database(const std::filesystem::path& file, OnClose onClose = OnClose::MergeLog);

  template <class Work>
  auto Read(Work work) {
    return Transact("BEGIN", work);
  }
  // All or nothing: an exception undoes the work. It is on disk when this returns.
  template <class Work>
  auto Write(Work work) {
    return Transact("BEGIN IMMEDIATE", work);
  }

  // Statements are compiled once and kept, so the text must never hold a value: those go in as parameters.
  template <class... Parameters>
  Rows Query(std::string_view sql, const Parameters&... parameters) {
    Rows rows(Compiled(sql));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, parameters), ...);
    return rows;
  }

  template <class... Parameters>
  void Run(std::string_view sql, const Parameters&... parameters) {
    Rows rows = Query(sql, parameters...);
    while (rows.Next()) {
    }
  }

  // The first column of the first row, if there is a row.
  template <class... Parameters>
  std::optional<std::int64_t> Integer(std::string_view sql, const Parameters&... parameters) {
    Rows rows = Query(sql, parameters...);
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
  }

  // Several statements without parameters.
  void RunScript(const char* sql);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  template <class Work>
  auto Transact(std::string_view begin, Work& work) {
    const std::scoped_lock lock(mutex);
    Run(begin);
    try {
      if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
        work();
        Run("COMMIT");
      } else {
        auto result = work();
        Run("COMMIT");
        return result;
      }
    } catch (...) {
      RollBack();
      throw;
    }
  }

  sqlite3_stmt* Compiled(std::string_view sql);
  void RollBack();

  std::mutex mutex;
  std::unique_ptr<sqlite3, Close> connection;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements;
};

}  // namespace backend
