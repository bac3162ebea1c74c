/*
 * Exercises the sealed entries that SaveStore keeps in saves.sqlite, and the reading of
 * settings.yaml. Most store tests write in an inner scope and then open the folder again, so that
 * what they check comes from the file; the scope also has to end first because a folder takes one
 * open store at a time. Damage is made from outside the store, with SQL, changed bytes, a limit on
 * file size or a kill. The settings tests put a file in place and start a new world, in which
 * Settings::Ins() reads it.
 */
#include "platform/save/save_store.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <random>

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
using namespace std::string_literals;

// The saves lie in a folder of their own below the temporary one, so settings.yaml beside them is
// not touched when a test removes or inspects the saves.
class SaveStoreTest : public support::WorldTest {
 protected:
  // Runs SQL on the file past the store and its sealing, to make states that the store's own
  // methods would not write. One test calls it while a store is open.
  void ChangeFile(const char* sql) const { backend::Database(folder / "saves.sqlite").RunScript(sql); }

  // The stream is a temporary, so the text is written out and the file closed before the new world
  // starts. The settings are returned as a copy, which stays valid when a later call replaces the
  // world.
  Settings ReadSettings(const std::string& yaml) {
    std::ofstream(temporary.Path() / "settings.yaml") << yaml;
    NewWorld({.dataFolder = temporary.Path()});
    return Settings::Ins();
  }

  // For a settings.yaml that the test has put there itself. ReadSettings would not do for a pipe,
  // since opening one for writing waits until somebody reads.
  void ReadSettingsOfTheFolder() {
    NewWorld({.dataFolder = temporary.Path()});
    Settings::Ins();
  }

  // Must stay above folder, whose initial value is built from its path: members are initialized in
  // the order they are declared.
  support::TemporaryFolder temporary;
  fs::path folder = temporary.Path() / "saves";
};

TEST_F(SaveStoreTest, KeepsEntriesSecretAndForItsOwnerOnly) {
  // The length is given because the text holds a zero byte, at which a plain literal would end: 8
  // letters, the zero and \xff make 10.
  const std::string text("diamonds\0\xff", 10);
  {
    SaveStore store(folder, "password");
    store.Save("a/+=", "first");
    store.Save("gone", "x");
    store.Save("empty", "");
    store.Save("a/+=", text);
    store.Delete("gone");
    // The store is still open here, so files that exist only meanwhile, such as the log, are
    // checked along with the database.
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
      EXPECT_THAT(*engine::ReadFile(file), Not(HasSubstr("diamonds")));
      // Masks out the owner's bits, so 0600 leaves nothing, while 0640 would leave 0040 and fail.
      EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file;
    }
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  }
  const SaveStore store(folder, "password");
  EXPECT_EQ(store.Load("a/+="), text);
  EXPECT_EQ(store.Load("empty"), "");
  EXPECT_FALSE(store.Exists("gone"));
  EXPECT_THROW(store.Load("gone"), SaveError);
  // The listing follows the latest save of each entry: "a/+=" was written first, but again after
  // "empty", and so comes last.
  EXPECT_THAT(store.Identifiers(), ElementsAre("empty", "a/+="));
}

TEST_F(SaveStoreTest, DetectsAWrongPasswordAndChangedEntries) {
  {
    SaveStore store(folder, "password");
    for (const char* identifier : {"sound", "cut", "swapped"}) store.Save(identifier, identifier);
  }
  // A wrong password must not pass for a damaged file, which would be replaced by an empty one:
  // "sound" is loaded again below with the right password.
  EXPECT_THROW(SaveStore(folder, "another").Load("sound"), SaveError);

  // "cut" keeps only 9 bytes. "swapped" gets the sealed bytes of "sound", which are whole in
  // themselves, so it can be refused only if the sealing is bound to the identifier.
  ChangeFile(
      "UPDATE entries SET sealed = substr(sealed, 1, 9) WHERE identifier = 'cut';"
      "UPDATE entries SET sealed = (SELECT sealed FROM entries WHERE identifier = 'sound') WHERE identifier = "
      "'swapped';");
  SaveStore store(folder, "password");
  EXPECT_EQ(store.Load("sound"), "sound");
  EXPECT_THROW(store.Load("cut"), SaveError);
  EXPECT_THROW(store.Load("swapped"), SaveError);

  // An entry that cannot be loaded can still be set aside. The number in the new name goes up with
  // each copy, so the second "cut" does not overwrite the first.
  store.SetAside("cut");
  store.Save("cut", "new");
  store.SetAside("cut");
  EXPECT_FALSE(store.Exists("cut"));
  EXPECT_THAT(store.Identifiers("aside"), ElementsAre("aside:1:cut", "aside:2:cut"));
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAndReplaced) {
  // At 0 the text overwrites the start; at 18 a byte of the header claims a format that SQLite may only read.
  for (const auto& [at, damage] : {std::pair(0, "This is no longer a database."), std::pair(18, "\3")}) {
    SCOPED_TRACE(at);
    // The second round needs an empty folder, or its damaged file would not be the first one and
    // would not get the ending damaged-1.
    fs::remove_all(folder);
    SaveStore(folder, "password").Save("entry", "old");
    // Opened for reading as well as writing, because writing alone would empty the file instead of
    // changing a few bytes in it.
    std::fstream file(folder / "saves.sqlite", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(at) << damage;
    file.close();

    // Opening does not throw: the store moves the damaged file to another name, warns once and
    // begins with no entries.
    SaveStore store(folder, "password");
    EXPECT_FALSE(store.Exists("entry"));
    store.Save("entry", "new");
    EXPECT_TRUE(fs::exists(folder / "saves.sqlite.damaged-1"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged")));
    warnings.clear();
  }
}

// The file is still a sound SQLite database here, but its table lacks a column that the store
// works with. That has to lead to the same replacement as broken bytes, and not to a save that
// fails each time.
TEST_F(SaveStoreTest, ARenamedColumnIsDamageToo) {
  SaveStore(folder, "password").Save("entry", "old");
  ChangeFile("ALTER TABLE entries RENAME sealed TO seamed");
  SaveStore(folder, "password").Save("entry", "new");
  EXPECT_TRUE(fs::exists(folder / "saves.sqlite.damaged-1"));
}

// What a crash leaves: the file and its log as they were while the store was open.
TEST_F(SaveStoreTest, ALogThatLosesCommitsToDamageIsCopiedFirst) {
  // One state of the log, and what a store opened on it should still find.
  struct Case {
    const char* name;
    // Fills the log first, which then begins again from the start and keeps pages of the earlier round further on.
    bool bigFirst;
    // The byte of the log that is changed, counted from its end if negative.
    std::optional<std::ptrdiff_t> flip;
    // The identifiers that are left, in the order of the listing.
    std::vector<std::string> kept;
  };
  // The store is opened on a copy, as its own folder loses the crashed state once the store
  // closes.
  const fs::path crashed = temporary.Path() / "crashed";
  // The log holds the commits in order, so damage in its last page costs "b" but not "a". Damage
  // in its header makes the whole log unreadable, and only "big", already moved to the database,
  // is left. In "begun again" the old pages behind the new ones must not be taken for damage, so
  // no copy and no warning are expected.
  for (const Case& trial :
       {Case{"whole", false, std::nullopt, {"a", "b"}}, Case{"begun again", true, std::nullopt, {"big", "a", "b"}},
        Case{"flipped in the last page", false, -100, {"a"}}, Case{"flipped in the header", true, 2, {"big"}}}) {
    SCOPED_TRACE(trial.name);
    fs::remove_all(folder);
    fs::remove_all(crashed);
    fs::create_directories(crashed);
    {
      SaveStore store(folder, "password");
      if (trial.bigFirst) store.Save("big", std::string(6'000'000, 'x'));
      store.Save("a", "first");
      store.Save("b", "second");
      // Copied while the store is open, since SQLite normally moves the log into the database and
      // deletes it when the last connection closes.
      for (const char* name : {"saves.sqlite", "saves.sqlite-wal"}) fs::copy_file(folder / name, crashed / name);
    }
    std::string log = *engine::ReadFile(crashed / "saves.sqlite-wal");
    // Changes a single bit. A negative position is added to the unsigned size and wraps round, so
    // -100 gives the byte at size - 100.
    if (trial.flip) log[*trial.flip < 0 ? log.size() + *trial.flip : *trial.flip] ^= 0x10;
    engine::ReplaceFile(crashed / "saves.sqlite-wal", log, engine::Durability::Process);

    const SaveStore store(crashed, "password");
    EXPECT_EQ(store.Identifiers(), trial.kept);
    // The copy has to equal the damaged log byte for byte. For an undamaged log the empty optional
    // means that there must be no such file.
    EXPECT_EQ(engine::ReadFile(crashed / "saves.sqlite-wal.damaged-1"), trial.flip ? std::optional(log) : std::nullopt);
    EXPECT_EQ(warnings.size(), trial.flip ? 1 : 0);
    warnings.clear();
  }
}

TEST_F(SaveStoreTest, AFullDiskIsReportedAndLeavesTheOldEntry) {
  SaveStore store(folder, "password");
  store.Save("entry", "old");

  // Stands in for a full disk: no file may grow past 100,000 bytes, and the save below needs
  // 500,000. Reaching the limit raises SIGXFSZ, which would end the process, so the signal is
  // ignored and the write fails with an error instead.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. An ordinary process could not raise the hard one again
  // afterwards.
  const rlimit full{100'000, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THROW(store.Save("entry", std::string(500'000, 'x')), SaveError);
  // The limit holds for the whole process, so it is lifted before anything else is written, and
  // before the signal gets its old handler back.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(store.Load("entry"), "old");
  store.Save("entry", "new");
  EXPECT_EQ(store.Load("entry"), "new");
}

TEST_F(SaveStoreTest, ASaveSurvivesTheDeathOfTheProcess) {
  // SIGKILL cannot be caught and runs no destructors, so the store is never closed and the entry
  // must already be in the files when Save returns.
  const auto saveAndDie = [this] {
    SaveStore store(folder, "password");
    store.Save("entry", "last words");
    std::raise(SIGKILL);
  };
  // The statement runs in a child process. The test itself goes on and opens the folder, which
  // also shows that a dead owner does not keep it locked.
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(SaveStore(folder, "password").Load("entry"), "last words");
}

TEST_F(SaveStoreTest, ABatchIsWholeOrAbsentAfterAKillAtAnyOfItsWrites) {
  {
    SaveStore store(folder, "password");
    store.Save("paid", "no");
    store.Save("gone", "here");
  }
  const auto writeAndDie = [this](std::size_t at) {
    SaveStore store(folder, "password");
    // The hook is static, but it is set in the child process only, so it needs no reset here.
    SaveStore::onBatchWrite = [at](std::string_view, std::size_t written, std::size_t) {
      if (written == at) std::raise(SIGKILL);
    };
    SaveStore::Batch batch(store, "a payment");
    store.Save("paid", "yes");
    store.Save("goods", "given");
    store.Delete("gone");
    batch.Commit();
    // Reached once Commit has returned, so the child dies by the same signal with its batch
    // complete.
    std::raise(SIGKILL);
  };
  // The batch makes three changes. A kill at 1, 2 or 3 must leave the old entries, which lets the
  // next round start from the same state; 4 is the round in which the batch is kept, so it has to
  // come last.
  for (std::size_t at = 1; at <= 4; ++at) {
    SCOPED_TRACE(at);
    EXPECT_EXIT(writeAndDie(at), testing::KilledBySignal(SIGKILL), "");
    // Closed at the end of each round, as the next child could not open the folder otherwise.
    const SaveStore store(folder, "password");
    const bool committed = at == 4;
    EXPECT_EQ(store.Load("paid"), committed ? "yes" : "no");
    EXPECT_EQ(store.Exists("goods"), committed);
    EXPECT_EQ(store.Exists("gone"), !committed);
  }
}

// The file itself refuses the third write, after two others went in: none of the three may stay.
TEST_F(SaveStoreTest, ABatchThatFailsBetweenTwoOfItsWritesLeavesNoneOfThem) {
  {
    SaveStore store(folder, "password");
    store.Save("paid", "no");
    store.Save("gone", "here");
    // ABORT undoes only the statement that failed and leaves the transaction open, so "paid" and
    // "gone" get their old state back only if the store rolls back the rest itself.
    ChangeFile(
        "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.identifier = 'refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused by the file'); END");
    SaveStore::Batch batch(store, "a payment");
    store.Save("paid", "yes");
    store.Delete("gone");
    store.Save("refused", "given");
    EXPECT_THAT([&] { batch.Commit(); }, ThrowsMessage<SaveError>(HasSubstr("refused by the file")));
    // The batch object is still alive here, so it is the failed Commit, and not the destructor,
    // that has dropped the changes.
    EXPECT_EQ(store.Load("paid"), "no");
    EXPECT_TRUE(store.Exists("gone"));
  }
  const SaveStore store(folder, "password");
  EXPECT_THAT(store.Identifiers(), ElementsAre("paid", "gone"));
  EXPECT_EQ(store.Load("paid"), "no");
}

TEST_F(SaveStoreTest, ABatchIsReadAsWrittenAndDroppedUnlessItsOuterOneCommits) {
  SaveStore store(folder, "password");
  int failures = 0;
  store.onSaveFailed.Add([&] { ++failures; });
  store.Save("a", "old");
  store.Save("b", "old");
  // Makes one change directly and two in a batch of its own. Called inside an outer batch, the
  // inner Commit only hands its changes on, and the outer one decides whether they are kept.
  const auto change = [&] {
    store.Save("a", "new");
    SaveStore::Batch inner(store, "inner");
    store.Delete("b");
    store.Save("c", "new");
    inner.Commit();
  };
  {
    // Never committed, so the end of the scope drops everything, including what the inner batch
    // committed.
    SaveStore::Batch outer(store, "dropped");
    change();
    // While a batch gathers, reads already see its changes: "a" has its new value, "b" is gone and
    // "c" is listed, though none of it is in the file.
    EXPECT_TRUE(store.Gathering());
    EXPECT_EQ(store.Load("a"), "new");
    EXPECT_FALSE(store.Exists("b"));
    EXPECT_THAT(store.Identifiers(), ElementsAre("a", "c"));
  }
  EXPECT_FALSE(store.Gathering());
  EXPECT_THAT(store.Identifiers(), ElementsAre("a", "b"));
  EXPECT_EQ(store.Load("a"), "old");

  // Throws at the second of three writes. The error that Commit throws carries the name of the
  // batch and this text.
  SaveStore::onBatchWrite = [](std::string_view, std::size_t written, std::size_t) {
    if (written == 2) throw std::runtime_error("no room");
  };
  SaveStore::Batch failing(store, "failing");
  change();
  EXPECT_THAT([&] { failing.Commit(); }, ThrowsMessage<SaveError>(HasSubstr("\"failing\": no room")));
  // One failure is reported for the whole batch, not one for each change, and the batch dropped
  // above counts as none.
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(store.Identifiers(), ElementsAre("a", "b"));
  EXPECT_EQ(store.Load("a"), "old");
  // The hook is static and would otherwise make the next commit fail, as well as batches of later
  // tests in this process.
  SaveStore::onBatchWrite = nullptr;

  // The failed batch is still in scope, but its changes are gone, so the same ones are made again
  // from the old state.
  SaveStore::Batch committed(store, "committed");
  change();
  committed.Commit();
  EXPECT_THAT(store.Identifiers(), ElementsAre("a", "c"));
  EXPECT_EQ(store.Load("a"), "new");
}

// The queue of cloud writes and the pruning of the document cache read the listing as the order of the changes.
TEST_F(SaveStoreTest, ABatchListsAndCommitsAsItsChangesMadeOneByOne) {
  // Each change saves the entry of that name, or deletes it if the name begins with "-".
  const std::vector<std::vector<std::string>> cases = {
      {"write:9", "write:10"},
      {"write:99", "write:100", "write:101", "write:998", "write:1000"},
      {"write:10", "stored", "write:9", "write:10"},
      {"write:9", "-stored", "write:10", "-write:9", "stored"},
  };
  // Saves each entry with its own name as the text; substr(1) takes the "-" off the name to
  // delete.
  const auto make = [](SaveStore& store, const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
      change.starts_with('-') ? store.Delete(change.substr(1)) : store.Save(change, change);
    }
  };
  for (const std::vector<std::string>& changes : cases) {
    SCOPED_TRACE(testing::PrintToString(changes));
    // The same changes go one by one into the first folder and as a batch into the second. The
    // first gives the expected order, which the second must show while it gathers, after the
    // commit and after opening the file again.
    const support::TemporaryFolder one, together;
    std::vector<std::string> expected, expectedWrites;
    {
      SaveStore store(one.Path(), "password");
      store.Save("stored", "old");
      make(store, changes);
      expected = store.Identifiers();
      // The listing by prefix is compared too, since it also has to join gathered changes with
      // stored entries.
      expectedWrites = store.Identifiers("write:");
    }
    {
      SaveStore store(together.Path(), "password");
      store.Save("stored", "old");
      SaveStore::Batch batch(store, "changes");
      make(store, changes);
      EXPECT_EQ(store.Identifiers(), expected);
      EXPECT_EQ(store.Identifiers("write:"), expectedWrites);
      batch.Commit();
      EXPECT_EQ(store.Identifiers(), expected);
    }
    EXPECT_EQ(SaveStore(together.Path(), "password").Identifiers(), expected);
  }
  // The expected lists above come from a store themselves, so this check states one order
  // outright.
  SaveStore store(folder, "password");
  SaveStore::Batch batch(store, "two writes");
  make(store, cases.front());
  batch.Commit();
  EXPECT_THAT(store.Identifiers("write:"), ElementsAre("write:9", "write:10"));
}

TEST_F(SaveStoreTest, ASecondCopyIsKeptOut) {
  // Has to be a named object, which holds the folder until the test ends; a temporary would let go
  // of it at once.
  const SaveStore first(folder, "password");
  EXPECT_THAT([&] { SaveStore(folder, "password"); }, ThrowsMessage<FolderInUse>(HasSubstr("already running")));
}

TEST_F(SaveStoreTest, SettingsComeFromTheFolder) {
  // A file that holds nothing but a comment is valid and leaves the defaults.
  EXPECT_EQ(ReadSettings("# nothing yet\n").backendUrl, "");
  const Settings settings = ReadSettings("backendUrl: https://example.org\nstorePassword: mine\n");
  EXPECT_EQ(settings.backendUrl, "https://example.org");
  EXPECT_EQ(settings.storePassword, "mine");
  // Not named in the file, so it keeps its default.
  EXPECT_EQ(settings.leaderboardKey, "brontel-dev-key");
  // Quotes that are closed, a port and an address in brackets are taken as they are.
  const Settings quoted = ReadSettings(
      "backendUrl: \"http://[::1]:65535/\"  # mine\nstorePassword: 'it''s: \"mine\"'\napiKey: \"a \\\" b\"\n");
  // 65535 is the highest port accepted, and the colons of the bracketed address must not be taken
  // for the start of the port.
  EXPECT_EQ(quoted.backendUrl, "http://[::1]:65535/");
  // In single quotes a doubled quote stands for one, and in double quotes \" does. A colon inside
  // quotes belongs to the text.
  EXPECT_EQ(quoted.storePassword, "it's: \"mine\"");
  EXPECT_EQ(quoted.apiKey, "a \" b");
  // Letters of any language, in values and comments, and a file of Windows' line ends.
  const Settings lettered = ReadSettings("# Contraseña: 🐉\r\nstorePassword: contraseña\r\napiKey: \"\tk\"\r\n");
  // The carriage return at the end of a Windows line must not become part of the value.
  EXPECT_EQ(lettered.storePassword, "contraseña");
  EXPECT_EQ(lettered.apiKey, "\tk");
  const std::string apiKey = "apiKey: k\n";
  // Exactly the largest size allowed: 10 bytes of setting, 65,525 of comment and a line end make
  // 65,536.
  EXPECT_EQ(ReadSettings(apiKey + std::string((64 << 10) - apiKey.size() - 1, '#') + "\n").apiKey, "k");
}

// A player who edits the file by hand learns which line and key are wrong and what they take, in words of the file and
// not of the reader or the code.
TEST_F(SaveStoreTest, AMistakeInTheSettingsSaysWhatTheKeyTakes) {
  struct Case {
    const char* yaml;
    // What follows the path of the file and a colon; it begins with the number of the line,
    // counted from 1.
    const char* message;
  };
  // Several cases put a correct line first, so that a line number that is always 1 would fail. A
  // name close to a real one brings a suggestion, while "colour" is close to none and brings the
  // whole list. The ports cover both sides of the range, 0 and 99999, and one that is not a
  // number.
  for (const auto& [yaml, message] : {
           Case{"apiKey: k\nbackendURL: https://example.org\n",
                "2: there is no setting 'backendURL'; did you mean 'backendUrl'?"},
           Case{"apiKey: k\nbackendUri: http://a\n", "2: there is no setting 'backendUri'; did you mean 'backendUrl'?"},
           Case{"colour: red\n",
                "1: there is no setting 'colour'; the settings are backendUrl, accountsUrl, tokenUrl, documentsUrl, "
                "functionsUrl, remoteConfigUrl, probeUrl, projectId, apiKey, leaderboardKey, storePassword"},
           Case{"apiKey: k\nprobeUrl: file:///etc/passwd\n", "2: probeUrl must begin with http:// or https://"},
           Case{"apiKey:\n  - a\n  - b\n", "1: apiKey takes one text, on its own line: apiKey: some-text"},
           Case{"backendUrl: {host: example.org}\n",
                "1: backendUrl takes one text, on its own line: backendUrl: https://example.org"},
           Case{"apiKey: k\nstorePassword: my: secret\n",
                "2: storePassword takes one text; one that holds a colon or a # goes in double quotes, as "
                "storePassword: \"some: text\" (the reader stopped at: illegal map value)"},
           Case{"just some words\n",
                "1: settings.yaml holds one setting a line, such as backendUrl: https://example.org"},
           // Taken as they stand, these would fail only when the game first asks the server, as "no answer".
           Case{"apiKey: k\nbackendUrl: \"http://127.0.0.1:34517\n",
                "2: backendUrl opens a quote that its line does not close; close it at the end of the value, as "
                "backendUrl: \"https://example.org\""},
           Case{"storePassword: 'it''s mine\n",
                "1: storePassword opens a quote that its line does not close; close it at the end of the value, as "
                "storePassword: 'some-text'"},
           Case{"backendUrl: \"http://127.0.0.1:34517 \"\n",
                "1: backendUrl holds a space; an address has none, as backendUrl: https://example.org"},
           Case{"backendUrl: http://\n",
                "1: backendUrl names no host after its http://, as backendUrl: https://example.org"},
           Case{"backendUrl: https://:8890/\n",
                "1: backendUrl names no host after its http://, as backendUrl: https://example.org"},
           Case{"apiKey: k\nbackendUrl: http://127.0.0.1:99999\n",
                "2: backendUrl gives the port '99999'; a port is a number from 1 to 65535, as backendUrl: "
                "http://127.0.0.1:8890"},
           Case{"backendUrl: http://127.0.0.1:0/\n",
                "1: backendUrl gives the port '0'; a port is a number from 1 to 65535, as backendUrl: "
                "http://127.0.0.1:8890"},
           Case{"probeUrl: http://example.org:80a/probe\n",
                "1: probeUrl gives the port '80a'; a port is a number from 1 to 65535, as probeUrl: "
                "http://127.0.0.1:8890"},
           Case{"apiKey: k\n\tbackendUrl: http://127.0.0.1:8890\n",
                "2: the line of backendUrl begins with a tab; settings.yaml takes none: begin the line with the "
                "setting's name, as backendUrl: https://example.org"},
           Case{"backendUrl:\n",
                "1: backendUrl has no value; give it one on its line, as backendUrl: https://example.org, or leave "
                "the line out"},
           Case{"apiKey: k\nstorePassword:   # mine\n",
                "2: storePassword has no value; give it one on its line, as storePassword: some-text, or leave the "
                "line out"},
       }) {
    SCOPED_TRACE(yaml);
    // A plain string must equal the whole message, so a change of wording in the reader has to be
    // made here too.
    EXPECT_THAT([&] { ReadSettings(yaml); },
                ThrowsMessage<engine::DataError>((temporary.Path() / "settings.yaml").string() + ":" + message));
  }
}

// Another file saved under the name, or one that an editor wrote in another encoding.
TEST_F(SaveStoreTest, ASettingsFileThatIsNotTextOrTooLargeIsRefusedAndLeftAsItIs) {
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(1);
  std::string noise;
  std::generate_n(std::back_inserter(noise), 4096, [&] { return static_cast<char>(random()); });
  // The suffix s keeps the text beyond the zero byte; as a plain literal it would end after
  // "apiKey: k".
  const std::string nul = "apiKey: k\0\nbackendUrl: https://example.org\n"s;
  // Names no line, because the size is a matter of the whole file.
  const std::string tooLarge =
      ": settings.yaml is over 64 KiB; it holds a few settings, one a line, such as backendUrl: https://example.org";
  const auto notText = [](int line) {
    return fmt::format(
        ":{}: the line is not text; settings.yaml holds text only, one setting a line, such as backendUrl: "
        "https://example.org",
        line);
  };
  struct Case {
    std::string yaml, message;
  };
  // The first bad line is the one reported, and blank lines count, so the case with an empty
  // second line names 3. Bytes that are not text are refused in comments as well. The literal
  // after \xf1 is split because the "a" would be read as another digit of the escape. The first
  // case that is too large has 10 + 65,536 + 1 = 65,547 bytes, just over the limit of 65,536.
  for (const auto& [yaml, message] : {
           Case{nul, notText(1)},
           Case{"apiKey: k\n# mine\n\xff" + noise, notText(3)},
           Case{"apiKey: k\n# contrase\xf1"
                "a\n",
                notText(2)},
           Case{"apiKey: k\nstorePassword: a\x1b[0mb\n", notText(2)},
           Case{"storePassword: a\x7f\n", notText(1)},
           // Written longer than it need be, half of a pair of UTF-16, or cut short at the end.
           Case{"storePassword: \xc0\xaf\n", notText(1)},
           Case{"apiKey: k\n\n# \xed\xa0\x80\n", notText(3)},
           Case{"apiKey: k\nstorePassword: \xe2\x82", notText(2)},
           Case{"apiKey: k\n" + std::string(64 << 10, '#') + "\n", tooLarge},
           Case{"leaderboardKey: " + std::string(5'000'000, 'k') + "\n", tooLarge},
       }) {
    SCOPED_TRACE(message);
    const fs::path file = temporary.Path() / "settings.yaml";
    EXPECT_THAT([&] { ReadSettings(yaml); }, ThrowsMessage<engine::DataError>(file.string() + message));
    // Refusing the file must not change a byte of it, since it may be something else that the
    // player wants back.
    EXPECT_EQ(engine::ReadFile(file), yaml);
    // One item in the folder means that no copy was set aside, unlike with a damaged database, and
    // that no saves were begun.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.Path()), fs::directory_iterator()), 1);
  }
}

// A settings.yaml made as a folder, by a mistaken mkdir or an unpacked archive, is not a file without settings.
TEST_F(SaveStoreTest, ASettingsFolderOrPipeIsRefused) {
  const fs::path path = temporary.Path() / "settings.yaml";
  fs::create_directory(path);
  EXPECT_THAT([&] { ReadSettingsOfTheFolder(); },
              ThrowsMessage<engine::DataError>(path.string() +
                                               ": settings.yaml is a folder; it must be a file that holds one setting "
                                               "a line, such as backendUrl: https://example.org"));
  EXPECT_TRUE(fs::is_directory(path));
  // The folder has to go first, as mkfifo fails if the path exists.
  fs::remove(path);
  // An assertion that ends the test, since without the pipe the next check would look at a missing
  // file.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // Nobody writes to this pipe, so a reader that simply opened it would wait for ever. The kind of
  // the file has to be looked at before it is opened.
  EXPECT_THAT([&] { ReadSettingsOfTheFolder(); },
              ThrowsMessage<engine::DataError>(path.string() +
                                               ": settings.yaml is not a file; it must be one that holds one setting a "
                                               "line, such as backendUrl: https://example.org"));
}

}  // namespace
}  // namespace platform
