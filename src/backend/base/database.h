#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/base/fair_queue.h"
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

// Thrown by a write that would make the database larger once there is no more room for it.
class DatabaseFull : public DatabaseError {
 public:
  DatabaseFull();
};

// What SQLite's own counters say that statements did: the steps of its virtual machine, and of those the steps forward
// through a whole table or index. Unlike their time, the same statements on the same rows always count the same.
struct StatementWork {
  std::int64_t steps = 0;
  std::int64_t fullScanSteps = 0;
};

// While one lives, adds up the work of the statements that its thread runs through Query and Run, of any Database; one
// made inside another adds its total to the outer one's as it ends. Without one, nothing is counted.
class WorkCount {
 public:
  WorkCount() : outer(current) { current = this; }
  WorkCount(const WorkCount&) = delete;
  WorkCount& operator=(const WorkCount&) = delete;
  ~WorkCount();

  const StatementWork& Total() const { return total; }

 private:
  friend class Rows;

  static thread_local WorkCount* current;

  WorkCount* outer;
  StatementWork total;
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

  explicit Rows(sqlite3_stmt* statement);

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

// One SQLite file, shared by all threads. Statements run only inside Read or Write, which do not nest: starting one
// inside another of the same database throws std::logic_error. Writes take turns; reads run beside them and beside each
// other, each on a connection of its own, and see what was committed before they began. When every reading connection
// is lent, a read waits for one, never refused; the waiting reads are taken in turn by the client address group that
// their thread serves (ServingGroup), as a FairQueue takes them, so that a crowd's reads do not keep another group's
// behind them all. Every failure throws DatabaseError.
class Database {
 public:
  // In place of a file name. Its reads take turns with the writes, on the one connection, as do those of a temporary
  // database, which an empty name gives.
  static constexpr const char* kInMemory = ":memory:";
  // Whether closing folds the write-ahead log into the file.
  enum class OnClose { MergeLog, LeaveLog };

  explicit Database(const std::filesystem::path& file, OnClose onClose = OnClose::MergeLog);
  ~Database();

  template <class Work>
  auto Read(Work work) {
    if (readers.capacity == 0) return Write(work);
    RefuseNesting();
    const Lease lease(*this);
    return Transact(*lease.connection, "BEGIN", work);
  }
  // All or nothing: an exception undoes the work. It is on disk when this returns.
  template <class Work>
  auto Write(Work work) {
    return WriteInTurn(Turns::Order::Last, work);
  }
  // Takes the next turn, ahead of the writes that wait for one: for work whose wait is bounded, such as grouped
  // tracking events.
  template <class Work>
  auto WriteNext(Work work) {
    return WriteInTurn(Turns::Order::Next, work);
  }
  // How many writes wait for their turn now.
  int WaitingWrites() { return writing.Waiting(); }
  // How many reads wait for a connection now.
  size_t WaitingReads();

  // From then on, a write that begins while this says there is no room, and that would make the database larger,
  // is undone and throws DatabaseFull. Writes that reuse the space of deleted rows go on. Set before any write; it is
  // called inside writes, one at a time.
  void LimitGrowth(std::function<bool()> isFull) { this->isFull = std::move(isFull); }
  // Whether that says so now, for what adds data in any case, such as a new account.
  bool IsFull() const { return isFull && isFull(); }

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

  // Writes what was committed when it began to a new file, which only its owner may read, beside the writes that go on
  // meanwhile. Not inside a transaction. Throws std::system_error if the file cannot be made, or is there already.
  void CopyTo(const std::filesystem::path& copy);

 private:
  struct Connection;

  // A reading connection, lent for one transaction to the group that this thread serves, and given back.
  struct Lease {
    explicit Lease(Database& database);
    Lease(const Lease&) = delete;
    ~Lease();

    Database& database;
    const std::string group;
    std::unique_ptr<Connection> connection;
  };

  // A read that waits for its connection: an idle one, or none when it is to open one.
  struct Reader {
    std::condition_variable lent;
    bool taken = false;
    std::unique_ptr<Connection> connection;
  };

  struct Readers {
    // Under the lock: lends the connections there is room for to the next readers in turn.
    void Lend();

    std::mutex mutex;
    // Never full: a read waits as long as it must.
    FairQueue<Reader*> waiting{std::numeric_limits<size_t>::max()};
    std::vector<std::unique_ptr<Connection>> idle;
    int opened = 0;
    int capacity = 0;
  };

  // The connection of this thread's transaction, or outside one the writing one.
  Connection& Current();

  template <class Work>
  auto Transact(Connection& connection, std::string_view begin, Work& work) {
    const Active active(*this, connection);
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

  // One write at a time. Those that take the next turn go before those that wait for theirs. The writes that wait
  // while another runs share its transaction, each in a savepoint of its own, and so its commit: the last of them
  // commits for all, when no more wait or kMostSharingACommit have joined, and each returns only once that is done.
  class Turns {
   public:
    enum class Order { Last, Next, Alone };

    // The writes in one transaction, and how its commit went.
    struct Shared {
      int writes = 0;
      bool ended = false;
      std::exception_ptr failure;
    };

    int Waiting();

   private:
    friend class Database;

    // Waits for the turn: with Alone, until no transaction is open. Tells which transaction the write joins, and
    // whether it is the first, which begins it.
    std::pair<std::shared_ptr<Shared>, bool> Take(Order order);
    // After the write: whether it is to commit for all, rather than hand the transaction to a write that waits.
    bool HandOn(const std::shared_ptr<Shared>& shared);
    // The transaction has ended, committed or not: wakes those in it and the next write.
    void End(const std::shared_ptr<Shared>& shared, std::exception_ptr failure);
    // Until the last write of the transaction has ended it.
    void AwaitEnd(const std::shared_ptr<Shared>& shared);

    std::mutex mutex;
    std::condition_variable forNext;
    std::condition_variable forLast;
    std::condition_variable forAlone;
    std::condition_variable ended;
    bool taken = false;
    int nextWaiting = 0;
    int lastWaiting = 0;
    int aloneWaiting = 0;
    // The transaction open for the writes that wait, if one is.
    std::shared_ptr<Shared> open;
  };

  // A write's part of the shared transaction, from its turn to the commit; see Turns. Its failure undoes its own
  // work only, unless SQLite has rolled back the whole transaction, which the others are then told of.
  class Part {
   public:
    Part(Database& database, Turns::Order order);
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    // Without Finish, as the work throws: undoes the write and ends its part.
    ~Part();

    // Keeps the write, and returns once the transaction has been committed; throws if it was not.
    void Finish();

   private:
    // Commits for all or hands the transaction on, then waits for its end. Never throws.
    void Leave();

    Database& database;
    std::shared_ptr<Turns::Shared> shared;
    bool finished = false;
  };

  template <class Work>
  auto WriteInTurn(Turns::Order order, Work& work) {
    // Before the turn, since a write inside a write would wait for itself.
    RefuseNesting();
    const Active active(*this, *writer);
    Part part(*this, order);
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
      WithinRoom(work);
      part.Finish();
    } else {
      auto result = WithinRoom(work);
      part.Finish();
      return result;
    }
  }

  template <class Work>
  auto WithinRoom(Work& work) {
    const std::optional<std::int64_t> pages = IsFull() ? std::optional(PageCount()) : std::nullopt;
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
      work();
      RefuseGrowth(pages);
    } else {
      auto result = work();
      RefuseGrowth(pages);
      return result;
    }
  }

  std::int64_t PageCount();
  // Throws DatabaseFull if the database has more pages than it had.
  void RefuseGrowth(std::optional<std::int64_t> pagesBefore);

  // Marks the connection of this thread's transaction, and puts back the mark of the transaction around it, which
  // is another database's.
  struct Active {
    Active(const Database& database, Connection& connection);
    Active(const Active&) = delete;
    ~Active();

    const Database* outerOwner;
    Connection* outerConnection;
  };

  // Before any lock is taken: a write inside a write would wait for itself.
  void RefuseNesting() const;

  sqlite3_stmt* Compiled(std::string_view sql);
  void RollBack();
  std::unique_ptr<Connection> OpenReader() const;

  static thread_local const Database* activeOwner;
  static thread_local Connection* activeConnection;

  std::filesystem::path file;
  OnClose onClose;
  Turns writing;
  std::unique_ptr<Connection> writer;
  std::function<bool()> isFull;
  // After the writer, so that the readers close first: the last connection to close folds the log, or leaves it.
  Readers readers;
};

}  // namespace backend
