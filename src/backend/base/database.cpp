#include "backend/base/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "backend/base/serving_group.h"

namespace backend {
namespace {

// How long to wait for another process that has the same file open.
constexpr int kBusyMilliseconds = 5000;
constexpr int kWriterCacheKibibytes = 32 << 10;
constexpr int kReaderCacheKibibytes = 8 << 10;
// Enough that the largest reads, which are bounded, do not keep a small one waiting.
constexpr int kMaxReaders = 16;
// Writes that may share a transaction, and so its commit and its wait for the disk: the first of them returns once the
// last has been written.
constexpr int kMostSharingACommit = 32;

void Check(int result, sqlite3* connection) {
  if (result != SQLITE_OK) throw DatabaseError(fmt::format("Database error: {}", sqlite3_errmsg(connection)), result);
}

// SQLite gives its side files the permissions of this one. If this fails, so does opening, which says why.
void CreateOwnerOnly(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

void SyncToDisk(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (!synced) throw std::system_error(error, std::generic_category(), "Cannot write " + path.string() + " to disk");
}

// SQLite counts the memory that it takes under one lock that every connection shares. Nothing here reads the count,
// and that lock would order whatever threads do inside their transactions, hiding their races from ThreadSanitizer.
// Only possible before SQLite's first use; after it, the count stays.
void LeaveMemoryUncounted() { [[maybe_unused]] static const int result = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

}  // namespace

DatabaseFull::DatabaseFull() : DatabaseError("The data folder has reached its ceiling", SQLITE_FULL) {}

thread_local WorkCount* WorkCount::current = nullptr;

WorkCount::~WorkCount() {
  current = outer;
  if (!outer) return;
  outer->total.steps += total.steps;
  outer->total.fullScanSteps += total.fullScanSteps;
}

Rows::Rows(sqlite3_stmt* statement) : statement(statement) {
  // A kept statement still holds the counts of its uncounted runs.
  if (!WorkCount::current) return;
  sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, /*resetFlg=*/1);
  sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, /*resetFlg=*/1);
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
  if (WorkCount* count = WorkCount::current) {
    count->total.steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, /*resetFlg=*/1);
    count->total.fullScanSteps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, /*resetFlg=*/1);
  }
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

struct Database::Connection {
  Connection(const std::filesystem::path& file, OnClose onClose, int cacheKibibytes) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle.reset(opened);
    if (result != SQLITE_OK)
      throw DatabaseError(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)), result);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, onClose == OnClose::LeaveLog, nullptr);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // FULL, because a client forgets a queued write as soon as it has been acknowledged.
    RunScript(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; "
                          "PRAGMA cache_size = -{};",
                          cacheKibibytes)
                  .c_str());
  }

  void RunScript(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr), handle.get()); }

  sqlite3_stmt* Compiled(std::string_view sql) {
    if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(handle.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                             &statement, nullptr),
          handle.get());
    statements.emplace(sql, statement);
    return statement;
  }

  struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  // Declared first, so that its statements are finalised before it closes.
  std::unique_ptr<sqlite3, Close> handle;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements;
};

Database::Database(const std::filesystem::path& file, OnClose onClose) : file(file), onClose(onClose) {
  LeaveMemoryUncounted();
  // Each connection to either would be a database of its own.
  const bool isPrivate = file == kInMemory || file.empty();
  if (!isPrivate) CreateOwnerOnly(file);
  writer = std::make_unique<Connection>(file, onClose, kWriterCacheKibibytes);
  readers.capacity = isPrivate ? 0 : kMaxReaders;
}

Database::~Database() = default;

thread_local const Database* Database::activeOwner = nullptr;
thread_local Database::Connection* Database::activeConnection = nullptr;

void Database::RunScript(const char* sql) { Current().RunScript(sql); }

sqlite3_stmt* Database::Compiled(std::string_view sql) { return Current().Compiled(sql); }

Database::Connection& Database::Current() {
  return activeOwner == this && activeConnection ? *activeConnection : *writer;
}

Database::Active::Active(const Database& database, Connection& connection)
    : outerOwner(activeOwner), outerConnection(activeConnection) {
  activeOwner = &database;
  activeConnection = &connection;
}

Database::Active::~Active() {
  activeOwner = outerOwner;
  activeConnection = outerConnection;
}

void Database::RefuseNesting() const {
  if (activeOwner == this) throw std::logic_error("A transaction cannot begin inside another of the same database");
}

Database::Lease::Lease(Database& database) : database(database), group(ServingGroup::Current()) {
  Readers& readers = database.readers;
  Reader self;
  std::unique_lock lock(readers.mutex);
  readers.waiting.Push(group, &self);
  readers.Lend();
  self.lent.wait(lock, [&] { return self.taken; });
  if (self.connection) {
    connection = std::move(self.connection);
    return;
  }
  lock.unlock();
  try {
    connection = database.OpenReader();
  } catch (...) {
    lock.lock();
    --readers.opened;
    readers.waiting.Done(group);
    readers.Lend();
    throw;
  }
}

Database::Lease::~Lease() {
  Readers& readers = database.readers;
  const std::scoped_lock lock(readers.mutex);
  readers.idle.push_back(std::move(connection));
  readers.waiting.Done(group);
  readers.Lend();
}

void Database::Readers::Lend() {
  while (waiting.Waiting() > 0 && (!idle.empty() || opened < capacity)) {
    Reader& next = *waiting.Pop()->second;
    if (idle.empty()) {
      ++opened;
    } else {
      next.connection = std::move(idle.back());
      idle.pop_back();
    }
    next.taken = true;
    // Under the lock, since the reader may end as soon as it sees that.
    next.lent.notify_one();
  }
}

size_t Database::WaitingReads() {
  const std::scoped_lock lock(readers.mutex);
  return readers.waiting.Waiting();
}

std::unique_ptr<Database::Connection> Database::OpenReader() const {
  auto reader = std::make_unique<Connection>(file, onClose, kReaderCacheKibibytes);
  reader->RunScript("PRAGMA query_only = 1");
  return reader;
}

std::pair<std::shared_ptr<Database::Turns::Shared>, bool> Database::Turns::Take(Order order) {
  std::unique_lock lock(mutex);
  // A write that must be alone goes before the others once the open transaction has ended.
  const auto mayJoin = [&] { return !taken && (open || aloneWaiting == 0); };
  switch (order) {
    case Order::Next:
      ++nextWaiting;
      forNext.wait(lock, mayJoin);
      --nextWaiting;
      break;
    case Order::Last:
      ++lastWaiting;
      forLast.wait(lock, [&] { return mayJoin() && nextWaiting == 0; });
      --lastWaiting;
      break;
    case Order::Alone:
      ++aloneWaiting;
      forAlone.wait(lock, [&] { return !taken && !open; });
      --aloneWaiting;
      taken = true;
      return {nullptr, false};
  }
  taken = true;
  const bool begins = !open;
  if (begins) open = std::make_shared<Shared>();
  ++open->writes;
  return {open, begins};
}

int Database::Turns::Waiting() {
  const std::scoped_lock lock(mutex);
  return nextWaiting + lastWaiting + aloneWaiting;
}

bool Database::Turns::HandOn(const std::shared_ptr<Shared>& shared) {
  const std::scoped_lock lock(mutex);
  if (shared->ended || nextWaiting + lastWaiting == 0 || shared->writes >= kMostSharingACommit) return false;
  taken = false;
  // Under the lock, so that no waiter is missed between the count and the call.
  if (nextWaiting > 0) {
    forNext.notify_one();
  } else {
    forLast.notify_one();
  }
  return true;
}

void Database::Turns::End(const std::shared_ptr<Shared>& shared, std::exception_ptr failure) {
  const std::scoped_lock lock(mutex);
  if (shared) {
    if (!shared->ended) shared->failure = std::move(failure);
    shared->ended = true;
    if (open == shared) open.reset();
    ended.notify_all();
  }
  taken = false;
  if (aloneWaiting > 0 && !open) {
    forAlone.notify_one();
  } else if (nextWaiting > 0) {
    forNext.notify_one();
  } else {
    forLast.notify_one();
  }
}

void Database::Turns::AwaitEnd(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(mutex);
  ended.wait(lock, [&] { return shared->ended; });
}

Database::Part::Part(Database& database, Turns::Order order) : database(database) {
  auto [joined, begins] = database.writing.Take(order);
  shared = std::move(joined);
  try {
    if (begins) database.Run("BEGIN IMMEDIATE");
    database.Run("SAVEPOINT write");
  } catch (...) {
    // Nothing of this write is in the transaction, which the others may keep.
    const bool lost = sqlite3_get_autocommit(database.writer->handle.get()) != 0;
    if (lost) {
      database.writing.End(shared, std::current_exception());
    } else {
      finished = true;
      Leave();
    }
    throw;
  }
}

Database::Part::~Part() {
  if (finished) return;
  sqlite3* connection = database.writer->handle.get();
  // Unchecked, like a rollback: after some errors, a full disk among them, SQLite has rolled back the whole
  // transaction by itself, and with it the writes before this one.
  if (sqlite3_get_autocommit(connection) == 0)
    sqlite3_exec(connection, "ROLLBACK TO write; RELEASE write", nullptr, nullptr, nullptr);
  if (sqlite3_get_autocommit(connection) != 0) {
    database.writing.End(shared, std::make_exception_ptr(DatabaseError(
                                     "Database error: the write was undone with another that failed", SQLITE_ABORT)));
    return;
  }
  Leave();
}

void Database::Part::Finish() {
  sqlite3* connection = database.writer->handle.get();
  // A constraint that is checked at the commit would otherwise fail every write that shares it.
  int deferred = 0;
  int unused = 0;
  sqlite3_db_status(connection, SQLITE_DBSTATUS_DEFERRED_FKS, &deferred, &unused, 0);
  if (deferred > 0) throw DatabaseError("Database error: FOREIGN KEY constraint failed", SQLITE_CONSTRAINT);
  database.Run("RELEASE write");
  finished = true;
  Leave();
  const std::scoped_lock lock(database.writing.mutex);
  if (shared->failure) std::rethrow_exception(shared->failure);
}

void Database::Part::Leave() {
  Turns& turns = database.writing;
  if (turns.HandOn(shared)) return turns.AwaitEnd(shared);
  std::exception_ptr failure;
  try {
    database.Run("COMMIT");
  } catch (...) {
    failure = std::current_exception();
    database.RollBack();
  }
  turns.End(shared, failure);
}

std::int64_t Database::PageCount() { return Integer("PRAGMA page_count").value_or(0); }

void Database::RefuseGrowth(std::optional<std::int64_t> pagesBefore) {
  if (pagesBefore && PageCount() > *pagesBefore) throw DatabaseFull();
}

void Database::CopyTo(const std::filesystem::path& copy) {
  RefuseNesting();
  // Made first, so that SQLite writes into a file of the owner's own.
  const int descriptor = open(copy.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot make " + copy.string());
  close(descriptor);
  try {
    // VACUUM cannot run inside a transaction. Alone, it reads in one of its own, as of when it began.
    const auto vacuum = [&](Connection& connection) {
      const Active active(*this, connection);
      Run("VACUUM INTO ?", copy.string());
    };
    if (readers.capacity == 0) {
      // Alone, since no transaction may be open on the connection.
      writing.Take(Turns::Order::Alone);
      const struct Given {
        Turns& turns;
        ~Given() { turns.End(nullptr, nullptr); }
      } given{writing};
      vacuum(*writer);
    } else {
      // Of its own, as the readers take no statement that writes, even to another file.
      Connection reading(file, onClose, kReaderCacheKibibytes);
      vacuum(reading);
    }
    // SQLite does not wait for the disk after VACUUM INTO.
    for (const std::filesystem::path& written : {copy, copy.parent_path() / "."}) SyncToDisk(written);
  } catch (...) {
    std::filesystem::remove(copy);
    throw;
  }
}

void Database::RollBack() {
  // Unchecked: after some errors, a full disk among them, SQLite has rolled back by itself.
  sqlite3_exec(Current().handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace backend
