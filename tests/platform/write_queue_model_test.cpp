#include <array>
#include <cstdlib>
#include <map>
#include <regex>
#include <thread>

#include "backend/router.h"
#include "engine/base/random_source.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/documents.h"
#include "platform/cloud/documents/write_queue.h"
#include "platform/cloud/sessions.h"
#include "platform/http/transport.h"
#include "platform/save/save_store.h"
#include "support/device_test.h"

namespace platform {
namespace {

using engine::DataTree;
using testing::Each;
using testing::HasSubstr;

// The seeds that ./test.sh runs; BRONTEL_MODEL_SEEDS asks for more, and BRONTEL_MODEL_FIRST_SEED for others.
std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* given = std::getenv(name);
  return given ? std::stoull(given) : otherwise;
}

constexpr const char* kBatchName = "cloud writes";
constexpr const char* kKilled = "killed by the test";
constexpr const char* kDropped = "dropped by the test";
constexpr const char* kDiskFull = "the disk is full";
const std::vector<std::string> kPaths = {"User-Profiles/A", "User-Profiles/B", "User-Profiles/C"};
// The game's own records, which its batches save beside the cloud writes, some of them more than once.
const std::vector<std::string> kRecords = {"record:A", "record:B", "record:C"};

// The plain model: the writes that the game was told are saved, and the documents that they make in that order.
struct Model {
  struct Write {
    int serial = 0;
    std::string path;
    bool merges = false;
    std::string field;
  };

  void Apply(const Write& write) {
    DataTree& document = documents[write.path];
    if (!write.merges || !document.IsMap()) document = DataTree::MakeMap();
    document.Set("w", write.serial);
    if (!write.field.empty()) document.Set(write.field, write.serial);
  }

  // A record saved again becomes the latest changed.
  void Keep(const std::string& record) {
    std::erase(records, record);
    records.push_back(record);
  }

  std::vector<int> saved;
  std::map<std::string, DataTree> documents;
  // As the store must list them: in the order of their last saving.
  std::vector<std::string> records;
};

// Restarts, kills, outages and lost answers, at random, between single cloud writes and batches of them, some of which
// are dropped. A kill falls before any write to the disk, which it leaves as it was; the back end lives on. Every write
// that was saved must reach the server, in the order of saving, a write sent again must change nothing, and the
// server must never get a write whose batch was dropped. The store lists what it holds in the order of saving.
class WriteQueueModelTest : public support::DeviceTest {
 protected:
  ~WriteQueueModelTest() override {
    SaveStore::beforeWrite = nullptr;
    world.reset();
  }

  // What the seeds came to.
  struct Seen {
    // Restores that found queued writes on both sides of 9, of 99 and of 999.
    int past9 = 0, past99 = 0, past999 = 0;
    int kills = 0;
    // Batches dropped by an exception or a failed commit, while the process lived on.
    int drops = 0;
    // Guests that signed in, and kills as the device saved a session.
    int guests = 0, sessionKills = 0;
    // Writes that the server took more than once.
    int resends = 0;
  };

  void RunSeed(std::uint64_t seed, Seen& seen);

 private:
  // Every launch sends its requests to the back end of the seed, which so outlives every kill.
  void Connect() {
    Transport::Ins().intercept = [this](const HttpRequest& request) -> std::optional<HttpResult> {
      if (dead) return HttpResult::Unanswered(kKilled);
      if (!request.url.starts_with(kHomeUrl)) return HttpResult::Unanswered("not the home server");
      backend::HttpResponse response =
          router->Handle({request.method, request.url.substr(kHomeUrl.size()), request.headers, request.body});
      if (request.url.ends_with(":commit") && response.status == 200) {
        applied.push_back(SerialOf(request.body));
        if (std::exchange(loseAnswer, false)) return HttpResult::Unanswered("the answer was lost");
      }
      return HttpResult::Answered(response.status, std::move(response.body));
    };
  }

  static int SerialOf(const std::string& body) {
    static const std::regex kSerial(R"re("w":\{"integerValue":"(\d+)")re");
    std::smatch found;
    return std::regex_search(body, found, kSerial) ? std::stoi(found[1]) : -1;
  }

  void Relaunch(bool crash) {
    loseAnswer = false;
    killIn.reset();
    crash ? Crash() : Restart();
    dead = false;
    Connect();
    NoteCrossings();
  }

  void NoteCrossings() {
    std::vector<std::int64_t> numbers;
    const std::string prefix = CloudIdentifier("write:");
    for (const std::string& identifier : SaveStore::Ins().Identifiers(prefix))
      numbers.push_back(std::stoll(identifier.substr(prefix.size())));
    // The queue numbers its writes in the order of saving.
    EXPECT_TRUE(std::ranges::is_sorted(numbers)) << testing::PrintToString(numbers);
    EXPECT_EQ(SaveStore::Ins().Identifiers("record:"), model.records);
    const auto straddles = [&](std::int64_t last) {
      return std::ranges::count(numbers, last) > 0 && std::ranges::count(numbers, last + 1) > 0;
    };
    seen->past9 += straddles(9);
    seen->past99 += straddles(99);
    seen->past999 += straddles(999);
  }

  Model::Write MakeWrite() {
    Model::Write write{++serial, kPaths[random->Int(0, int(kPaths.size()))], random->Int(0, 2) == 0};
    if (write.merges) write.field = random->Int(0, 2) == 0 ? "a" : "b";
    DataTree fields = DataTree::MakeMap({{"w", write.serial}});
    if (!write.field.empty()) fields.Set(write.field, write.serial);
    write.merges ? Documents::Merge(write.path, fields) : Documents::Set(write.path, fields);
    return write;
  }

  // The writes count once the store holds them, and a kill in their midst leaves them out.
  void Save(const std::vector<Model::Write>& writes) {
    for (const Model::Write& write : writes) {
      model.saved.push_back(write.serial);
      model.Apply(write);
    }
  }

  void WriteOne() {
    queueSaved = false;
    const Model::Write write = MakeWrite();
    if (queueSaved) Save({write});
  }

  // Most batches commit; some are dropped, by an exception that passes through them or by a failure of their commit.
  void WriteBatch(int count) {
    const int ending = random->Int(0, 10);
    std::vector<Model::Write> writes;
    std::vector<std::string> records;
    try {
      SaveStore::Batch batch(SaveStore::Ins(), kBatchName);
      for (int i = 0; i < count; ++i) {
        writes.push_back(MakeWrite());
        if (random->Int(0, 2) == 0) continue;
        records.push_back(kRecords[random->Int(0, int(kRecords.size()))]);
        SaveStore::Ins().Save(records.back(), std::to_string(serial));
      }
      if (ending == 0) throw std::runtime_error(kDropped);
      failCommit = ending == 1;
      batch.Commit();
    } catch (const std::runtime_error& error) {
      failCommit = false;
      if (dead) return;
      ASSERT_THAT(error.what(), testing::AnyOf(HasSubstr(kDropped), HasSubstr(kDiskFull)));
      ++seen->drops;
      for (const Model::Write& write : writes) dropped.push_back(write.serial);
      return;
    }
    Save(writes);
    for (const std::string& record : records) model.Keep(record);
    EXPECT_EQ(SaveStore::Ins().Identifiers("record:"), model.records);
  }

  void Play(double seconds) {
    try {
      Run(seconds);
    } catch (const std::exception&) {
      if (!dead) throw;
    }
  }

  // A guest takes over the writes that the device queued before, even those of an earlier sign-in that a kill cut
  // short.
  void SignInAsGuest() {
    if (Auth::CurrentUser()) return;
    try {
      Await(Auth::SignInAnonymously());
      ++seen->guests;
    } catch (const std::exception&) {
      if (networkUp && !dead) throw;
    }
  }

  void Act();

  std::thread::id testThread = std::this_thread::get_id();
  std::optional<backend::Router> router;
  std::optional<engine::RandomSource> random;
  Seen* seen = nullptr;
  Model model;
  int serial = 0;
  // The serials of the writes that the server took, in its order.
  std::vector<int> applied;
  // The serials of the writes whose batch was dropped.
  std::vector<int> dropped;
  std::optional<int> killIn;
  bool dead = false;
  bool queueSaved = false;
  bool loseAnswer = false;
  bool failCommit = false;
  bool networkUp = true;
};

void WriteQueueModelTest::Act() {
  const int choice = random->Int(0, 100);
  if (choice < 30) {
    WriteOne();
  } else if (choice < 45) {
    WriteBatch(random->Int(1, 6));
  } else if (choice < 50) {
    // Offline long enough to number many writes.
    SetNetworkUp(networkUp = false);
    for (int writes = random->Int(5, 25); writes > 0 && !dead; --writes) {
      random->Int(0, 3) == 0 ? WriteBatch(random->Int(1, 6)) : WriteOne();
    }
  } else if (choice < 60) {
    SetNetworkUp(networkUp = !networkUp);
  } else if (choice < 75) {
    Play(random->Float(0.05f, 3));
  } else if (choice < 80) {
    Relaunch(false);
  } else if (choice < 85) {
    Relaunch(true);
  } else if (choice < 88) {
    loseAnswer = true;
  } else if (choice < 90) {
    SignInAsGuest();
  } else {
    killIn = random->Int(1, 9);
  }
  // What happens after a kill is lost with the process.
  if (dead) Relaunch(true);
}

void WriteQueueModelTest::RunSeed(std::uint64_t seed, Seen& seedsSeen) {
  random.emplace(seed);
  seen = &seedsSeen;
  model = {};
  serial = 0;
  applied.clear();
  dropped.clear();
  router.reset();
  router.emplace(backend::Settings{.dataFolder = BackendFolder() / std::to_string(seed),
                                   .clock = [] { return backend::Timestamp(engine::UtcNow().SinceUnixEpoch()); },
                                   .cheapPasswordHashes = true});
  SetNetworkUp(networkUp = true);
  SwitchDevice(fmt::format("seed {}", seed));
  Connect();

  // A save folder whose queue has already numbered so many writes, all of them delivered.
  const int numbered = std::array{0, 90, 990}[seed % 3] + random->Int(0, 10);
  SaveStore::Ins().SaveSpare(CloudIdentifier("first-write"), std::to_string(numbered));
  Relaunch(true);
  SaveStore::beforeWrite = [this](std::string_view what) {
    EXPECT_EQ(std::this_thread::get_id(), testThread) << "the store is written on the game's thread only";
    if (dead || (killIn && --*killIn == 0)) {
      seen->kills += !dead;
      seen->sessionKills += !dead && what.ends_with("session");
      dead = true;
      throw std::runtime_error(kKilled);
    }
    if (std::exchange(failCommit, false)) throw std::runtime_error(kDiskFull);
    queueSaved |= what.starts_with(CloudIdentifier("write:"));
  };
  for (int step = random->Int(30, 80); step > 0 && !HasFatalFailure(); --step) Act();
  SaveStore::beforeWrite = nullptr;

  SetNetworkUp(networkUp = true);
  Relaunch(false);
  const std::string caller = Sessions::Ins().Caller();
  EXPECT_TRUE(RunUntil([&] { return WriteQueue::Ins().Pending(caller).empty(); }, 60));
  EXPECT_THAT(TakeErrors(), Each(HasSubstr(kKilled)));
  EXPECT_THAT(warnings, Each(testing::Not(HasSubstr("set aside"))));
  warnings.clear();

  // A write sent again after a kill or a lost answer follows itself.
  std::vector<int> delivered = applied;
  delivered.erase(std::ranges::unique(delivered).begin(), delivered.end());
  EXPECT_EQ(delivered, model.saved);
  std::vector<int> sentThoughDropped;
  for (const int serial : dropped) {
    if (std::ranges::count(applied, serial) > 0) sentThoughDropped.push_back(serial);
  }
  EXPECT_THAT(sentThoughDropped, testing::IsEmpty()) << "writes of dropped batches reached the server";
  seen->resends += int(applied.size() - delivered.size());

  SwitchDevice(fmt::format("seed {} again", seed));
  Connect();
  for (const auto& [path, fields] : model.documents) {
    EXPECT_EQ(Await(Documents::Get(path)), fields) << path;
  }
}

TEST_F(WriteQueueModelTest, EverySavedWriteReachesTheServerInOrder) {
  constexpr std::uint64_t kSeeds = 60;
  const std::uint64_t first = FromEnvironment("BRONTEL_MODEL_FIRST_SEED", 1);
  const std::uint64_t seeds = FromEnvironment("BRONTEL_MODEL_SEEDS", kSeeds);
  Seen total;
  for (std::uint64_t seed = first; seed < first + seeds && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {} (BRONTEL_MODEL_FIRST_SEED={} BRONTEL_MODEL_SEEDS=1)", seed, seed));
    RunSeed(seed, total);
  }
  // Else the seeds no longer come to what they are for.
  if (seeds < kSeeds || HasFailure()) return;
  EXPECT_GT(total.past9, 0);
  EXPECT_GT(total.past99, 0);
  EXPECT_GT(total.past999, 0);
  EXPECT_GT(total.kills, int(seeds));
  EXPECT_GT(total.drops, int(seeds));
  EXPECT_GT(total.guests, 0);
  EXPECT_GT(total.sessionKills, 0);
  EXPECT_GT(total.resends, int(seeds));
}

}  // namespace
}  // namespace platform
