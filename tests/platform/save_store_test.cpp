#include "platform/save/save_store.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "backend/base/database.h"
#include "engine/base/files.h"
#include "platform/save/folder_lock.h"
#include "support/device_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SaveStoreTest : public support::WorldTest {
 protected:
  void ChangeFile(const char* sql) const { backend::Database(folder / "saves.sqlite").RunScript(sql); }

  support::TemporaryFolder temporary;
  fs::path folder = temporary.Path() / "saves";
};

TEST_F(SaveStoreTest, KeepsEntriesSecretAndForItsOwnerOnly) {
  const std::string text("diamonds\0\xff", 10);
  {
    SaveStore store(folder, "password");
    store.Save("a/+=", "first");
    store.Save("gone", "x");
    store.Save("empty", "");
    store.Save("a/+=", text);
    store.Delete("gone");
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
      EXPECT_THAT(*engine::ReadFile(file), Not(HasSubstr("diamonds")));
      EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file;
    }
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  }
  const SaveStore store(folder, "password");
  EXPECT_EQ(store.Load("a/+="), text);
  EXPECT_EQ(store.Load("empty"), "");
  EXPECT_FALSE(store.Exists("gone"));
  EXPECT_THROW(store.Load("gone"), SaveError);
  EXPECT_THAT(store.Identifiers(), ElementsAre("empty", "a/+="));
}

TEST_F(SaveStoreTest, DetectsAWrongPasswordAndChangedEntries) {
  {
    SaveStore store(folder, "password");
    for (const char* identifier : {"sound", "cut", "swapped"}) store.Save(identifier, identifier);
  }
  EXPECT_THROW(SaveStore(folder, "another").Load("sound"), SaveError);

  ChangeFile(
      "UPDATE entries SET sealed = substr(sealed, 1, 9) WHERE identifier = 'cut';"
      "UPDATE entries SET sealed = (SELECT sealed FROM entries WHERE identifier = 'sound') WHERE identifier = "
      "'swapped';");
  SaveStore store(folder, "password");
  EXPECT_EQ(store.Load("sound"), "sound");
  EXPECT_THROW(store.Load("cut"), SaveError);
  EXPECT_THROW(store.Load("swapped"), SaveError);

  store.SetAside("cut");
  store.Save("cut", "new");
  store.SetAside("cut");
  EXPECT_FALSE(store.Exists("cut"));
  EXPECT_THAT(store.Identifiers("aside"), ElementsAre("aside:1:cut", "aside:2:cut"));
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAndReplaced) {
  SaveStore(folder, "password").Save("entry", "old");
  std::fstream(folder / "saves.sqlite") << "This is no longer a database.";

  SaveStore store(folder, "password");
  EXPECT_FALSE(store.Exists("entry"));
  store.Save("entry", "new");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged")));
}

TEST_F(SaveStoreTest, ARenamedColumnIsDamageToo) {
  SaveStore(folder, "password").Save("entry", "old");
  ChangeFile("ALTER TABLE entries RENAME sealed TO seamed");
  SaveStore(folder, "password").Save("entry", "new");
  EXPECT_TRUE(fs::exists(folder / "saves.sqlite.damaged-1"));
}

TEST_F(SaveStoreTest, AFullDiskIsReportedAndLeavesTheOldEntry) {
  SaveStore store(folder, "password");
  store.Save("entry", "old");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{100'000, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THROW(store.Save("entry", std::string(500'000, 'x')), SaveError);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(store.Load("entry"), "old");
  store.Save("entry", "new");
  EXPECT_EQ(store.Load("entry"), "new");
}

TEST_F(SaveStoreTest, ASaveSurvivesTheDeathOfTheProcess) {
  const auto saveAndDie = [this] {
    SaveStore store(folder, "password");
    store.Save("entry", "last words");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(SaveStore(folder, "password").Load("entry"), "last words");
}

TEST_F(SaveStoreTest, ASecondCopyIsKeptOut) {
  const SaveStore first(folder, "password");
  EXPECT_THAT([&] { SaveStore(folder, "password"); }, ThrowsMessage<FolderInUse>(HasSubstr("already running")));
}

TEST_F(SaveStoreTest, SettingsComeFromTheFolder) {
  const auto read = [this](const std::string& yaml) {
    std::ofstream(temporary.Path() / "settings.yaml") << yaml;
    NewWorld({.dataFolder = temporary.Path()});
    return Settings::Ins();
  };
  EXPECT_EQ(read("# nothing yet\n").backendUrl, "");
  const Settings settings = read("backendUrl: https://example.org\nstorePassword: mine\n");
  EXPECT_EQ(settings.backendUrl, "https://example.org");
  EXPECT_EQ(settings.storePassword, "mine");
  EXPECT_EQ(settings.leaderboardKey, "brontel-dev-key");

  for (const char* mistake : {"apiKey: k\nbackendUri: http://a\n", "apiKey: k\nprobeUrl: file:///etc/passwd\n"}) {
    EXPECT_THAT([&] { read(mistake); }, ThrowsMessage<engine::DataError>(HasSubstr("settings.yaml:2: ")));
  }
}

}  // namespace
}  // namespace platform
