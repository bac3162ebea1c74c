/*
 * Tests the store of local records: loading on first use, writing at quit, on pause and at
 * intervals, setting damaged entries aside, saving several records as one, deleting, and matching
 * grouped records to a catalogue. Each record type is reached through LocalData::Get, which loads
 * it or creates it. Purse notes the calls of its hooks and fails on demand through Local<Faults>.
 * Restart ends a session with its quit hooks and Crash without them, so what survives a crash had
 * been written before it.
 */
#include "platform/save/save_store.h"
#include "playerdata/records/base_user_data_group.h"
#include "playerdata/records/local_data.h"
#include "playerdata/records/save_together.h"
#include "support/device_test.h"

namespace korvel {
namespace {

using platform::SaveStore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Switches read by Purse's hooks. inLoad clears itself when used, so just one load fails, while
// inWrite holds until the test resets it.
struct Faults {
  bool inLoad = false;
  bool inWrite = false;
};

struct Purse : BaseUserData {
  static Purse& Ins() { return LocalData::Get<Purse>(); }

  void OnInit() override { calls.push_back("init"); }
  void OnLoad() override {
    // The record must already be registered when this hook runs; otherwise asking for the instance
    // from within it would start another load.
    EXPECT_EQ(&Ins(), this);
    calls.push_back("load");
    if (std::exchange(Local<Faults>().inLoad, false)) throw std::runtime_error("bad content");
  }
  // Alters the record during the quit itself, which shows that writing comes after this hook: 5 +
  // 2 is read back as 7.
  void OnQuit() override { coins += coinsAtQuit; }
  void OnBeforeSerialize() {
    if (Local<Faults>().inWrite) throw std::runtime_error("cannot write");
  }

  int coins = 0;
  int coinsAtQuit = 0;
  std::vector<std::string> calls;

  // Only coins is stored. The list of calls starts empty in every session and so shows the hooks
  // of a single load.
  FIELDS(Purse, (BaseUserData), coins)
};

struct Diary : BaseUserData {
  static Diary& Ins() { return LocalData::Get<Diary>(); }

  std::string text;

  FIELDS(Diary, (BaseUserData), text)
};

struct Definition {
  int id;
  int groupId;
  std::string name;
};

struct Catalogue {
  SharedList<Definition> chores;
  SharedList<Definition> rooms;
};

struct Chore : DataObject<Definition> {
  using DataObject::DataObject;
  // Looked up by id on each call and not kept, so a saved chore follows whatever catalogue is
  // current.
  std::shared_ptr<Definition> GetDetail() const override { return FirstWithId(Local<Catalogue>().chores, detailId); }

  bool done = false;

  FIELDS(Chore, (DataObject), done)
};

struct Room : GroupObject<Definition> {
  using GroupObject::GroupObject;
  std::shared_ptr<Definition> GetDetail() const override { return FirstWithId(Local<Catalogue>().rooms, id); }

  FIELDS(Room, (GroupObject))
};

// Supplies what the group base needs to match saved records with definitions: lookups by id, the
// room of a chore through its groupId, and the creation of both kinds.
struct Chores : BaseUserDataGroup<Chore, Definition, Room, Definition> {
  using Found = std::shared_ptr<Definition>;
  // Its room would be 99 / 10 = 9, which exists in the test, so only CanCreateData keeps this
  // chore out.
  static constexpr int kNeverMade = 99;

  bool CanCreateData(const Definition& chore, const Room&) const override { return chore.id != kNeverMade; }
  std::shared_ptr<Chore> CreateNew(const Definition& chore) override { return std::make_shared<Chore>(chore); }
  std::shared_ptr<Room> CreateNewGroup(const Definition& room) override { return std::make_shared<Room>(room); }
  Found FindDetail(int id) const override { return FirstWithId(Local<Catalogue>().chores, id); }
  Found FindGroupDetail(int id) const override { return FirstWithId(GroupDetails(), id); }
  Found FindGroupDetail(const Definition& chore) const override { return FindGroupDetail(chore.groupId); }
  SharedList<Definition> GroupDetails() const override { return Local<Catalogue>().rooms; }
  SharedList<Definition> FindDetailsByGroup(int id) const override {
    return ListExt::FindAll(Local<Catalogue>().chores, [id](const Found& chore) { return chore->groupId == id; });
  }

  FIELDS(Chores, (BaseUserDataGroup))
};

class RecordsTest : public support::DeviceTest {
 protected:
  RecordsTest() {
    RegisterClass<LocalData>("LocalData");
    RegisterClass<Purse>("Purse");
    RegisterClass<Diary>("Diary");
    RegisterClass<Chores>("Chores");
  }

  // Reads the written entry and not the record in memory, so a change that has not been saved does
  // not show.
  static DataTree Stored(std::string_view name) {
    return ParseJson(SaveStore::Ins().Load(LocalData::EncodeString(name)));
  }

  // Rooms are the tens of their chores' ids.
  static Chores& LoadChores(const std::vector<int>& rooms, const std::vector<int>& chores) {
    const auto define = [](int id) { return std::make_shared<Definition>(id, id / 10); };
    // Set before the record is fetched, because the first access after a restart loads it and
    // matches it with this catalogue.
    Local<Catalogue>() = {ListExt::Map(chores, define), ListExt::Map(rooms, define)};
    return LocalData::Get<Chores>();
  }
};

TEST_F(RecordsTest, AFreshRecordIsWrittenAtOnceAndEverythingAtQuit) {
  EXPECT_THAT(Purse::Ins().calls, ElementsAre("init", "load"));
  // The entry exists after the first access, before any Save or quit.
  EXPECT_TRUE(SaveStore::Ins().Exists("UHVyc2U="));
  Purse::Ins().coins = 5;
  Purse::Ins().coinsAtQuit = 2;
  Restart();
  EXPECT_EQ(Purse::Ins().coins, 7);
  EXPECT_THAT(Purse::Ins().calls, ElementsAre("load"));
}

TEST_F(RecordsTest, DirtyRecordsAreWrittenEveryTwentyRealSecondsAndOnPause) {
  // Stops game time, so the interval passes only if it is measured in real time: nothing is
  // written after 19 seconds, but it is after 20.5.
  world->clock.timeScale = 0;
  Diary::Ins().text = "not marked";
  Step();
  Purse::Ins().coins = 1;
  Purse::Ins().DirtyAndNotify();
  Run(19);
  EXPECT_EQ(Stored("Purse")["coins"], 0);
  Run(1.5);
  EXPECT_EQ(Stored("Purse")["coins"], 1);

  Purse::Ins().coins = 2;
  // Marked by hand with no waiting time run, so only the pause can have written the 2 that
  // survives the crash. The diary was never marked and loses its text.
  Purse::Ins().dirty = true;
  world->SetPaused(true);
  Crash();
  EXPECT_EQ(Purse::Ins().coins, 2);
  EXPECT_EQ(Diary::Ins().text, "");
}

TEST_F(RecordsTest, AnEntryThatCannotBeLoadedIsSetAsideAndCostsOnlyItsRecord) {
  const std::string identifier = LocalData::EncodeString("Purse");
  // Four ways to fail: text cut short, a null in place of the record, a value of the wrong type,
  // and a sound entry whose OnLoad throws.
  const std::vector<std::function<void()>> damages = {
      [&] { SaveStore::Ins().Save(identifier, "{\"coins\": 3"); },
      [&] { SaveStore::Ins().Save(identifier, "null"); },
      [&] { SaveStore::Ins().Save(identifier, "{\"coins\": \"many\"}"); },
      [] { Local<Faults>().inLoad = true; },
  };
  Diary::Ins().text = "kept";
  for (const auto& damage : damages) {
    Purse::Ins().coins = 3;
    Restart();
    warnings.clear();
    const size_t entries = SaveStore::Ins().Identifiers().size();
    // Must come after Restart, whose quit would write over the damage, and before the first use of
    // Purse, which triggers the load.
    damage();
    EXPECT_EQ(Purse::Ins().coins, 0);
    EXPECT_THAT(warnings, ElementsAre(StartsWith("LocalData failed to Purse data with Exeception: ")));
    // The damage reuses the existing entry, so the additional one is the content set aside. The
    // original identifier now holds a fresh record.
    EXPECT_EQ(SaveStore::Ins().Identifiers().size(), entries + 1);
    EXPECT_EQ(Stored("Purse")["coins"], 0);
    EXPECT_EQ(Diary::Ins().text, "kept");
  }
}

TEST_F(RecordsTest, AFailedWriteLeavesItsRecordDirtyAndTheOthersAreWritten) {
  Purse::Ins().coins = 4;
  Diary::Ins().text = "later in the cache";
  Purse::Ins().dirty = Diary::Ins().dirty = true;
  Local<Faults>().inWrite = true;
  LocalData::SaveAll(false);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
  EXPECT_EQ(Stored("Diary")["text"], "later in the cache");
  Local<Faults>().inWrite = false;
  // Only dirty records are written here, so finding the 4 proves that the failed attempt left the
  // mark in place.
  LocalData::SaveAll(false);
  EXPECT_EQ(Stored("Purse")["coins"], 4);
}

TEST_F(RecordsTest, RecordsSavedTogetherAreWrittenAsOneOrStayDirty) {
  struct Case {
    const char* name;
    bool commitFails;
    bool throws;
    bool written;
  };
  for (const Case& trial : {Case{"written", false, false, true}, Case{"failed", true, false, false},
                            Case{"thrown through", false, true, false}}) {
    SCOPED_TRACE(trial.name);
    Restart();
    // Loads both beforehand, so that the immediate write of a fresh record does not fall into the
    // batch.
    Purse::Ins(), Diary::Ins();
    // Throws once both entries are written but not yet committed, the latest point at which the
    // batch can fail. The count stays 2 despite three calls to Save, as Purse is counted once.
    SaveStore::onBatchWrite = [&](std::string_view, std::size_t written, std::size_t count) {
      if (written == 0) return;
      EXPECT_EQ(count, 2);
      if (trial.commitFails && written == count) throw std::runtime_error("no room");
    };
    try {
      // The batch is written when this object leaves its scope. A failed commit there is logged
      // and not thrown, and leaving through an exception drops the batch.
      const SaveTogether together("a payment");
      Purse::Ins().coins = 5;
      Purse::Ins().Save();
      Diary::Ins().text = "paid";
      Diary::Ins().Save();
      // Changed after the first Save; the batch must hold the 6 and not the 5.
      Purse::Ins().coins = 6;
      Purse::Ins().Save();
      if (trial.throws) throw std::runtime_error("gone wrong");
    } catch (const std::runtime_error& error) {
      // Only the trial's own, which leaves the scope by an exception.
      EXPECT_STREQ(error.what(), "gone wrong");
    }
    // The hook refers to this round's trial, so it must be gone before the round ends.
    SaveStore::onBatchWrite = nullptr;
    EXPECT_EQ(TakeErrors().size(), trial.commitFails ? 1 : 0);
    // Either both entries have the new values or neither has.
    EXPECT_EQ(Stored("Purse")["coins"], trial.written ? 6 : 0);
    EXPECT_EQ(Stored("Diary")["text"], trial.written ? "paid" : "");
    // Both marks are still set, which is what lets the next SaveAll(false) write the records after
    // a failed batch.
    EXPECT_TRUE(Purse::Ins().dirty && Diary::Ins().dirty);
    LocalData::SaveAll(false);
    EXPECT_EQ(Stored("Purse")["coins"], 6);
    EXPECT_EQ(Stored("Diary")["text"], "paid");
    Purse::Ins().coins = 0;
    Diary::Ins().text = "";
    // The values were reset without marking the records dirty, so this call has to write them
    // regardless.
    LocalData::SaveAll(true);
  }
}

TEST_F(RecordsTest, DeleteAllSparesProtectedRecords) {
  bool told = false;
  Purse::Ins().coins = 4;
  Purse::Ins().Save();
  Purse::Ins().OnDelete.Add([&] { told = true; });
  Diary::Ins().text = "kept";
  Diary::Ins().preventDelete = true;
  LocalData::DeleteAll();
  EXPECT_TRUE(told);
  // The saved 4 is gone, and asking for the record again creates a fresh one.
  EXPECT_EQ(Purse::Ins().coins, 0);
  EXPECT_EQ(Diary::Ins().text, "kept");
}

TEST_F(RecordsTest, GroupedRecordsFollowTheCatalogueAndKeepTheirStateAndOrder) {
  const auto ids = [](const Chores::Bucket& bucket) { return ListExt::Map(bucket, &Chore::DetailId); };
  LoadChores({1, 2}, {13, 12, 11, 21}).Find(11)->done = true;
  Restart();

  // Chore 12 is no longer defined and room 2 is gone, which takes chore 21 with it although its
  // definition remains.
  Chores& chores = LoadChores({1, 9}, {10, 11, 13, 21, 91, Chores::kNeverMade});
  // Saved chores keep their order, 13 before 11, and the new 10 follows them although the
  // catalogue lists it first.
  EXPECT_THAT(ids(chores.FindByGroup(1)), ElementsAre(13, 11, 10));
  EXPECT_THAT(ids(chores.FindByGroup(1, &Chore::done)), ElementsAre(11));
  EXPECT_THAT(ids(chores.FindByGroup(9)), ElementsAre(91));
  EXPECT_FALSE(chores.Contains(21));
  EXPECT_THROW(chores.FindByGroup(2), NullReferenceError);

  chores.Remove(chores.FindByGroup(1).front());
  EXPECT_THAT(ids(chores.FindByGroup(1)), ElementsAre(11, 10));
  chores.RemoveByGroup(1);
  // An emptied room still exists and gives an empty list, whereas the unknown room 2 threw.
  // RemoveGroup takes away the room together with its chores.
  EXPECT_THAT(chores.FindByGroup(1), IsEmpty());
  chores.RemoveGroup(9);
  EXPECT_FALSE(chores.Find(11) || chores.Find(91) || chores.FindGroup(9));
}

}  // namespace
}  // namespace korvel
