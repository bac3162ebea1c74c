#include "backend/base/database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "backend/base/recovery.h"
#include "backend/base/serving_group.h"
#include "support/world_test.h"

namespace backend::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::TemporaryFolder;

// Threads that meet: each arrives and waits for the others, but not for ever.
class Meeting {
 public:
  explicit Meeting(int expected) : expected(expected) {}

  // Whether all the others came within the time.
  bool ArriveAndWait(std::chrono::milliseconds patience = 10s) {
    std::unique_lock lock(mutex);
    ++arrived;
    all.notify_all();
    return all.wait_for(lock, patience, [&] { return arrived >= expected; });
  }

 private:
  std::mutex mutex;
  std::condition_variable all;
  int arrived = 0;
  int expected;
};

// Whether it came true within 10 s.
bool Until(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  return done();
}

class DatabaseTest : public testing::Test {
 protected:
  DatabaseTest() {
    database.Write([&] { database.RunScript("CREATE TABLE rows (n INTEGER)"); });
  }

  std::int64_t Count() {
    return database.Read([&] { return database.Integer("SELECT count(*) FROM rows").value(); });
  }

  TemporaryFolder folder;
  Database database{folder.Path() / "test.sqlite"};
};

TEST_F(DatabaseTest, WritesTakeTurnsAndAFailedOneLeavesNothing) {
  std::atomic<int> inside = 0;
  std::atomic<int> most = 0;
  std::vector<std::jthread> writers;
  for (int thread = 0; thread < 4; ++thread) {
    writers.emplace_back([&] {
      for (int write = 0; write < 10; ++write) {
        database.Write([&] {
          most = std::max(most.load(), ++inside);
          database.Run("INSERT INTO rows VALUES (?)", std::int64_t{write});
          std::this_thread::sleep_for(1ms);
          --inside;
        });
      }
    });
  }
  writers.clear();
  EXPECT_EQ(most, 1);
  EXPECT_EQ(Count(), 40);

  EXPECT_THROW(database.Write([&] {
    database.Run("INSERT INTO rows VALUES (1)");
    throw std::runtime_error("refused");
  }),
               std::runtime_error);
  EXPECT_EQ(Count(), 40);
}

// SQLite's own counters, of the statements that run while a count lives and only of those.
TEST_F(DatabaseTest, AWorkCountAddsUpTheStepsOfItsStatementsAndOfTheirFullScans) {
  database.Write([&] {
    for (std::int64_t n = 0; n < 100; ++n) database.Run("INSERT INTO rows VALUES (?)", n);
    database.RunScript("CREATE INDEX rows_by_n ON rows (n)");
  });
  const auto workOf = [&](const char* sql) {
    const WorkCount count;
    database.Read([&] { return database.Integer(sql); });
    return count.Total();
  };
  const char* const scan = "SELECT count(*) FROM rows WHERE n % 2 = 0";
  const char* const search = "SELECT count(*) FROM rows WHERE n = 7";
  // Uncounted runs leave nothing behind in the statements, which are kept.
  database.Read([&] { return database.Integer(scan).value() + database.Integer(search).value(); });
  StatementWork scanned;
  StatementWork searched;
  StatementWork both;
  {
    const WorkCount outer;
    scanned = workOf(scan);
    searched = workOf(search);
    both = outer.Total();
  }
  // A step forward for each row after the first.
  EXPECT_GE(scanned.fullScanSteps, 99);
  EXPECT_LE(scanned.fullScanSteps, 100);
  EXPECT_GT(scanned.steps, 2 * scanned.fullScanSteps);
  EXPECT_EQ(searched.fullScanSteps, 0);
  EXPECT_GT(searched.steps, 0);
  EXPECT_LT(searched.steps, 100);
  EXPECT_EQ(both.steps, scanned.steps + searched.steps);
  EXPECT_EQ(both.fullScanSteps, scanned.fullScanSteps);
}

// Writes that wait while one runs: the first holds the turn until they all wait, and each of them adds its row, then
// keeps it, throws, or does what the recipe says. Tells which returned, each having seen its own row in a read at once.
class SharedCommit {
 public:
  enum class Recipe { Keep, Throw, BreakForeignKey, RollBackAll };

  SharedCommit(Database& database, std::vector<Recipe> recipes) : database(database), recipes(std::move(recipes)) {}

  std::vector<bool> Run() {
    const int count = static_cast<int>(recipes.size());
    // Not vector<bool>, whose elements share bytes that the writers would race for.
    std::vector<char> returned(count);
    std::promise<void> holding;
    std::vector<std::jthread> writers;
    writers.emplace_back([&] {
      returned[0] = Write(0, [&] {
        holding.set_value();
        Until([&] { return database.WaitingWrites() == count - 1; });
      });
    });
    holding.get_future().wait();
    for (int n = 1; n < count; ++n) writers.emplace_back([&, n] { returned[n] = Write(n, [] {}); });
    writers.clear();
    return {returned.begin(), returned.end()};
  }

  std::int64_t Rows() {
    return database.Read([&] { return database.Integer("SELECT count(*) FROM rows").value(); });
  }

 private:
  // Whether the write returned and its row was there at once.
  bool Write(int n, const std::function<void()>& meanwhile) {
    try {
      database.Write([&] {
        database.Run("INSERT INTO rows VALUES (?)", std::int64_t{n});
        meanwhile();
        switch (recipes[n]) {
          case Recipe::Keep:
            return;
          case Recipe::Throw:
            throw std::runtime_error("refused");
          case Recipe::BreakForeignKey:
            database.RunScript("PRAGMA defer_foreign_keys = ON; INSERT INTO children VALUES (404)");
            return;
          case Recipe::RollBackAll:
            // As SQLite does by itself after some errors, a full disk among them.
            database.Run("ROLLBACK");
            throw std::runtime_error("rolled back");
        }
      });
    } catch (const std::exception&) {
      EXPECT_EQ(Present(n), 0) << "write " << n;
      return false;
    }
    EXPECT_EQ(Present(n), 1) << "write " << n;
    return true;
  }

  std::int64_t Present(int n) {
    return database.Read(
        [&] { return database.Integer("SELECT count(*) FROM rows WHERE n = ?", std::int64_t{n}).value(); });
  }

  Database& database;
  std::vector<Recipe> recipes;
};

// They share one commit, but each keeps its own outcome: a write that fails, even at a constraint that is checked only
// at the commit, leaves nothing, and the others are written.
TEST_F(DatabaseTest, WritesThatShareACommitFailAlone) {
  database.Write([&] {
    database.RunScript(
        "CREATE TABLE parents (id INTEGER PRIMARY KEY); "
        "CREATE TABLE children (parent INTEGER REFERENCES parents DEFERRABLE INITIALLY DEFERRED)");
  });
  using enum SharedCommit::Recipe;
  SharedCommit writes(database, {Keep, Keep, Throw, Keep, BreakForeignKey, Keep, Throw, Keep, Keep, Throw, Keep, Keep});
  EXPECT_THAT(writes.Run(),
              testing::ElementsAre(true, true, false, true, false, true, false, true, true, false, true, true));
  EXPECT_EQ(writes.Rows(), 8);
  EXPECT_EQ(database.Read([&] { return database.Integer("SELECT count(*) FROM children"); }), 0);
}

// When SQLite undoes the whole transaction, the writes before the one that failed are undone too, and say so; the
// first of them is always among those. The writes after it begin a transaction of their own.
TEST_F(DatabaseTest, AWriteThatUndoesTheSharedTransactionFailsThoseBeforeIt) {
  using enum SharedCommit::Recipe;
  SharedCommit writes(database, {Keep, Keep, Keep, RollBackAll, Keep, Keep, Keep, Keep});
  const std::vector<bool> returned = writes.Run();
  EXPECT_FALSE(returned[0]);
  EXPECT_FALSE(returned[3]);
  EXPECT_EQ(writes.Rows(), std::ranges::count(returned, true));
  database.Write([&] { database.Run("INSERT INTO rows VALUES (100)"); });
  EXPECT_EQ(writes.Rows(), std::ranges::count(returned, true) + 1);
}

TEST_F(DatabaseTest, ReadsBesideAnOpenWriteSeeOnlyWhatWasCommitted) {
  database.Write([&] { database.Run("INSERT INTO rows VALUES (1)"); });
  std::promise<void> written;
  std::promise<void> read;
  std::jthread writer([&] {
    database.Write([&] {
      database.Run("INSERT INTO rows VALUES (2)");
      EXPECT_EQ(database.Integer("SELECT count(*) FROM rows"), 2);
      written.set_value();
      read.get_future().wait();
    });
  });
  written.get_future().wait();
  EXPECT_EQ(Count(), 1);
  // The write is still open, so a read that began before it ends keeps seeing the rows of its beginning.
  database.Read([&] {
    EXPECT_EQ(database.Integer("SELECT count(*) FROM rows"), 1);
    read.set_value();
    writer.join();
    EXPECT_EQ(database.Integer("SELECT count(*) FROM rows"), 1);
  });
  EXPECT_EQ(Count(), 2);
}

TEST_F(DatabaseTest, ReadsRunAtOnceEachOnAConnectionOfItsOwn) {
  constexpr int kReaders = 4;
  Meeting meeting(kReaders);
  std::atomic<int> met = 0;
  {
    std::vector<std::jthread> readers;
    for (int thread = 0; thread < kReaders; ++thread) {
      readers.emplace_back([&] {
        database.Read([&] {
          if (meeting.ArriveAndWait()) ++met;
          // A reading connection takes no writes, so this did not run on the writer's.
          EXPECT_THROW(database.Run("INSERT INTO rows VALUES (1)"), DatabaseError);
        });
      });
    }
  }
  EXPECT_EQ(met, kReaders);
  EXPECT_EQ(Count(), 0);
}

// Reads of a thread that serves a group, each recording its group as it begins.
class GroupReads {
 public:
  explicit GroupReads(Database& database) : database(database) {}

  // A read that begins at once, or waits for a connection, and holds it until released.
  void Start(const std::string& group) {
    threads.emplace_back([this, group] {
      const ServingGroup serving(group);
      database.Read([&] {
        {
          const std::scoped_lock lock(mutex);
          begun.push_back(group);
        }
        held.acquire();
      });
    });
  }

  GroupReads(const GroupReads&) = delete;
  // Lets every read end, as a failed test leaves some held.
  ~GroupReads() { held.release(1'000); }

  void Release(int reads) { held.release(reads); }

  std::vector<std::string> Begun() {
    const std::scoped_lock lock(mutex);
    return begun;
  }

 private:
  Database& database;
  std::counting_semaphore<> held{0};
  std::mutex mutex;
  std::vector<std::string> begun;
  // Last, so that they end before what they use.
  std::vector<std::jthread> threads;
};

// The crowd's reads hold all 16 connections and more of them wait: the bystander's read, though it came last, takes the
// first connection given back.
TEST_F(DatabaseTest, AReadOfAGroupWithFewReadsGoesBeforeACrowdsWaitingOnes) {
  GroupReads reads(database);
  for (int read = 0; read < 16; ++read) reads.Start("crowd");
  ASSERT_TRUE(Until([&] { return reads.Begun().size() == 16; }));
  for (int read = 0; read < 8; ++read) reads.Start("crowd");
  ASSERT_TRUE(Until([&] { return database.WaitingReads() == 8; }));
  reads.Start("bystander");
  ASSERT_TRUE(Until([&] { return database.WaitingReads() == 9; }));
  reads.Release(1);
  ASSERT_TRUE(Until([&] { return reads.Begun().size() == 17; }));
  EXPECT_EQ(reads.Begun().back(), "bystander");
  reads.Release(24);
  EXPECT_TRUE(Until([&] { return reads.Begun().size() == 25; }));
}

// Each read lends the connection back, and the next read of the thread takes the same one again, with what it keeps.
TEST_F(DatabaseTest, AReadingConnectionGivenBackIsLentAgain) {
  database.Read([&] { database.Run("PRAGMA cache_size = -1234"); });
  for (int read = 0; read < 3; ++read)
    EXPECT_EQ(database.Read([&] { return database.Integer("PRAGMA cache_size"); }), -1234);
}

TEST_F(DatabaseTest, ATransactionInsideAnotherOfTheSameDatabaseIsRefused) {
  const auto nothing = [] {};
  EXPECT_THROW(database.Read([&] { database.Read(nothing); }), std::logic_error);
  EXPECT_THROW(database.Write([&] { database.Read(nothing); }), std::logic_error);
  // Caught inside, the refusal leaves the outer read on its own connection.
  database.Read([&] {
    EXPECT_THROW(database.Write(nothing), std::logic_error);
    EXPECT_THROW(database.Run("INSERT INTO rows VALUES (1)"), DatabaseError);
  });
  // Last, as it would wait for itself for ever if it were let in.
  EXPECT_THROW(database.Write([&] { database.Write(nothing); }), std::logic_error);
  database.Write([&] { database.Run("INSERT INTO rows VALUES (1)"); });
  EXPECT_EQ(Count(), 1);
}

TEST_F(DatabaseTest, ATransactionOfAnotherDatabaseInsideOneLeavesItsConnection) {
  Database other(folder.Path() / "other.sqlite");
  other.Write([&] { other.RunScript("CREATE TABLE rows (n INTEGER)"); });
  database.Read([&] {
    other.Write([&] { other.Run("INSERT INTO rows VALUES (1)"); });
    EXPECT_THROW(database.Run("INSERT INTO rows VALUES (1)"), DatabaseError);
  });
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(other.Read([&] { return other.Integer("SELECT count(*) FROM rows"); }), 1);
}

// Checking a file throws DatabaseError with SQLite's code; only the surroundings' trouble keeps the file in place.
TEST(CheckedFile, EveryErrorInCheckingItIsDamageButTroubleAroundIt) {
  struct Case {
    int code;
    bool damage;
  };
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "checked.sqlite";
  for (const auto [code, damage] :
       {Case{SQLITE_CORRUPT, true}, Case{SQLITE_NOTADB, true}, Case{SQLITE_ERROR, true}, Case{SQLITE_TOOBIG, true},
        Case{SQLITE_MISMATCH, true}, Case{SQLITE_RANGE, true}, Case{SQLITE_CONSTRAINT, true}, Case{SQLITE_FULL, false},
        Case{SQLITE_PERM, false}, Case{SQLITE_IOERR, false}, Case{SQLITE_BUSY, false}, Case{SQLITE_LOCKED, false},
        Case{SQLITE_CANTOPEN, false}, Case{SQLITE_NOMEM, false}}) {
    SCOPED_TRACE(sqlite3_errstr(code));
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    {
      Database database(file);
      database.Write([&] { database.RunScript("CREATE TABLE rows (n INTEGER)"); });
    }
    const auto failing = [code](Database&) -> bool { throw DatabaseError(sqlite3_errstr(code), code); };
    if (damage) {
      EXPECT_EQ(SetAsideIfDamaged(file, {"CREATE TABLE rows (n INTEGER)"}, failing), file.string() + ".damaged-1");
      EXPECT_FALSE(fs::exists(file));
    } else {
      EXPECT_THROW(SetAsideIfDamaged(file, {"CREATE TABLE rows (n INTEGER)"}, failing), DatabaseError);
      EXPECT_TRUE(fs::exists(file));
      EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    }
  }
}

}  // namespace
}  // namespace backend::test
