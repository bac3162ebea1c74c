/*
 * Keeps sealed texts in an SQLite table, and spares in files beside it. A save is sealed first,
 * then either written in a transaction of its own or, while a batch is open, gathered in memory
 * until the outer batch commits. Reads look at the gathered changes before the table. Each
 * transaction that succeeds asks BackgroundSync to force the write-ahead log to the disk. Failures
 * pass through Attempt, which turns them into SaveError with the action and the identifier.
 */
#include "platform/save/save_store.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "backend/base/database.h"
#include "backend/base/recovery.h"
#include "backend/cipher.h"
#include "engine/base/files.h"
#include "engine/world.h"
#include "platform/save/background_sync.h"
#include "platform/save/folder_lock.h"
#include "platform/save/sealer.h"
#include "platform/settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using backend::Database;

constexpr const char* kFileName = "saves.sqlite";

// REPLACE removes the old row and inserts a new one with a higher rowid, which makes the entry the
// latest in Identifiers. The cast stores the sealed bytes as a blob.
constexpr const char* kReplace = "REPLACE INTO entries VALUES (?, CAST(? AS BLOB))";
constexpr const char* kDelete = "DELETE FROM entries WHERE identifier = ?";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (identifier TEXT PRIMARY KEY, sealed BLOB NOT NULL)";

// Before SQLite opens them, and drops what it cannot read.
void LookOver(const fs::path& path) {
  if (const auto kept = backend::SetAsideIfDamaged(path, {kSchema})) {
    engine::LogWarning("The saves are damaged; they are kept as {}", kept->string());
  } else if (const auto copy = backend::KeepDamagedLog(path)) {
    engine::LogWarning("The log of the saves is damaged; what can be read of it is taken, and a copy is kept as {}",
                       copy->string());
  }
}

std::unique_ptr<Database> Open(const fs::path& path) {
  // An empty path stands for a throwaway database, which has no earlier file to look over.
  if (!path.empty()) LookOver(path);
  auto database = std::make_unique<Database>(path);
  // A commit only appends to the write-ahead log, which BackgroundSync then forces to the disk.
  database->RunScript("PRAGMA synchronous = NORMAL");
  database->RunScript(kSchema);
  return database;
}

template <class Work>
auto Attempt(std::string_view action, std::string_view identifier, Work work) {
  // SaveError is a runtime_error too, so one thrown by the work gets the same prefix: Cannot load
  // "a": there is no such entry. Exceptions of other kinds pass through unchanged.
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw SaveError(fmt::format("Cannot {} \"{}\": {}", action, identifier, error.what()));
  }
}

struct WorldStore {
  SaveStore store{engine::World::Current().options.dataFolder, Settings::Ins().storePassword};
};

}  // namespace

// The order of the members matters. The folder is locked before the database is looked over and
// opened, and on destruction the sync thread ends first, then the database closes, and only then
// is the lock released. Without a folder, lock and sync stay null.
struct SaveStore::File {
  // SQLite takes an empty path for a file that it throws away.
  File(const fs::path& folder, std::string_view password)
      : folder(folder),
        sealer(password),
        lock(folder.empty() ? nullptr : std::make_unique<FolderLock>(folder)),
        database(Open(lock ? folder / kFileName : fs::path())),
        sync(lock ? std::make_unique<BackgroundSync>((folder / kFileName).concat("-wal")) : nullptr) {}

  template <class Work>
  void Transact(std::string_view what, Work work) const {
    // Comes before the transaction, so what it throws leaves the database untouched and requests
    // no sync.
    if (beforeWrite) beforeWrite(what);
    database->Write(work);
    if (sync) sync->Request();
  }

  template <class... Parameters>
  void Write(std::string_view what, std::string_view sql, const Parameters&... parameters) const {
    Transact(what, [&] { database->Run(sql, parameters...); });
  }

  // A sealed text to save, or nothing to delete. A change replaces the one gathered before it, and so comes last.
  void Change(std::string_view identifier, std::optional<std::string> sealed) {
    std::erase_if(gathered->writes, [&](const Gathered::Write& write) { return write.identifier == identifier; });
    gathered->writes.push_back({std::string(identifier), std::move(sealed)});
  }

  // The sealed text as a read should see it now. A gathered deletion is found with no text and
  // returned as nothing, which hides the entry still in the table.
  std::optional<std::string> Sealed(std::string_view identifier) const {
    if (gathered) {
      const auto found = std::ranges::find(gathered->writes, identifier, &Gathered::Write::identifier);
      if (found != gathered->writes.end()) return found->sealed;
    }
    return database->Read([&] {
      backend::Rows rows = database->Query("SELECT sealed FROM entries WHERE identifier = ?", identifier);
      return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    });
  }

  // The hash gives a name of fixed length from hexadecimal digits, whatever characters the
  // identifier holds. LoadSpare, SaveSpare and DeleteSpare must all derive the same name.
  fs::path SpareOf(std::string_view identifier) const {
    constexpr size_t kNameLength = 12;
    return folder / ("spare-" + backend::Sha256Hex(identifier).substr(0, kNameLength));
  }

  fs::path folder;
  Sealer sealer;
  std::unique_ptr<FolderLock> lock;
  std::unique_ptr<Database> database;
  std::unique_ptr<BackgroundSync> sync;

  struct Gathered {
    struct Write {
      std::string identifier;
      std::optional<std::string> sealed;
    };
    std::string name;
    // In the order in which they were made, as the store lists them once they are in it.
    std::vector<Write> writes;
  };
  std::optional<Gathered> gathered;
};

SaveStore& SaveStore::Ins() { return engine::Local<WorldStore>().store; }

SaveStore::SaveStore(const fs::path& folder, std::string_view password)
    : file(std::make_unique<File>(folder, password)) {}

SaveStore::~SaveStore() = default;

bool SaveStore::Exists(std::string_view identifier) const {
  return Attempt("look for", identifier, [&] { return file->Sealed(identifier).has_value(); });
}

std::string SaveStore::Load(std::string_view identifier) const {
  return Attempt("load", identifier, [&] {
    const std::optional<std::string> sealed = file->Sealed(identifier);
    if (!sealed) throw SaveError("there is no such entry");
    // The identifier is the label that the text was sealed with, so a text moved under another
    // identifier does not open.
    std::optional<std::string> text = file->sealer.Open(identifier, *sealed);
    if (!text) throw SaveError("it is damaged, or was saved under another password");
    return *std::move(text);
  });
}

void SaveStore::Save(std::string_view identifier, std::string_view text) {
  try {
    Attempt("save", identifier, [&] {
      std::string sealed = file->sealer.Seal(identifier, text);
      // In a batch this only changes memory; an error of the disk then shows in Commit, not here.
      file->gathered ? file->Change(identifier, std::move(sealed))
                     : file->Write(identifier, kReplace, identifier, sealed);
    });
  } catch (const SaveError&) {
    onSaveFailed();
    throw;
  }
}

std::optional<std::string> SaveStore::LoadSpare(std::string_view identifier) const {
  if (file->folder.empty()) return std::nullopt;
  return Attempt("load the spare of", identifier, [&] {
    const fs::path path = file->SpareOf(identifier);
    const std::optional<std::string> sealed = engine::ReadFile(path);
    std::optional<std::string> text = sealed ? file->sealer.Open(identifier, *sealed) : std::nullopt;
    // Moved out of the way, so that the next SaveSpare does not overwrite the damaged copy.
    if (sealed && !text) engine::LogWarning("A spare is damaged; it is kept as {}", engine::SetAside(path).string());
    return text;
  });
}

void SaveStore::SaveSpare(std::string_view identifier, std::string_view text) {
  if (file->folder.empty()) return;
  Attempt("save the spare of", identifier, [&] {
    if (beforeWrite) beforeWrite(identifier);
    engine::ReplaceFile(file->SpareOf(identifier), file->sealer.Seal(identifier, text), engine::Durability::Process);
  });
}

void SaveStore::DeleteSpare(std::string_view identifier) {
  if (file->folder.empty()) return;
  Attempt("delete the spare of", identifier, [&] {
    if (beforeWrite) beforeWrite(identifier);
    // Removing a file that is not there is no error, so deleting an absent spare succeeds.
    fs::remove(file->SpareOf(identifier));
  });
}

void SaveStore::Delete(std::string_view identifier) {
  Attempt("delete", identifier, [&] {
    file->gathered ? file->Change(identifier, std::nullopt) : file->Write(identifier, kDelete, identifier);
  });
}

void SaveStore::SetAside(std::string_view identifier) {
  Attempt("set aside", identifier, [&] {
    std::string aside;
    // The first round only makes a name, as there is none to look for yet. With "aside:1:a" taken,
    // the second gives "aside:2:a".
    for (int number = 1; aside.empty() || Exists(aside); ++number)
      aside = fmt::format("aside:{}:{}", number, identifier);
    // An UPDATE keeps the rowid, so the entry keeps its place in the order. The text is not sealed
    // anew, and stays bound to its old identifier.
    file->Write(identifier, "UPDATE entries SET identifier = ? WHERE identifier = ?", aside, identifier);
  });
}

std::vector<std::string> SaveStore::Identifiers(std::string_view prefix) const {
  return Attempt("list", prefix, [&] {
    std::vector<std::string> identifiers = file->database->Read([&] {
      std::vector<std::string> stored;
      // Compares the beginning itself instead of using LIKE, so '%' and '_' in a prefix stand for
      // themselves. An empty prefix matches every entry.
      backend::Rows rows = file->database->Query(
          "SELECT identifier FROM entries WHERE substr(identifier, 1, length(?1)) = ?1 ORDER BY rowid", prefix);
      while (rows.Next()) stored.push_back(rows.Text(0));
      return stored;
    });
    if (!file->gathered) return identifiers;
    // A gathered save replaces its entry, which so becomes the latest changed.
    const auto& writes = file->gathered->writes;
    // Drops deleted entries as well as saved ones; the loop below appends only the saved. With a,
    // b and c stored, a batch that deletes b and saves a lists c, a.
    std::erase_if(identifiers, [&](const std::string& identifier) {
      return std::ranges::find(writes, identifier, &File::Gathered::Write::identifier) != writes.end();
    });
    for (const auto& [identifier, sealed] : writes) {
      if (sealed && identifier.starts_with(prefix)) identifiers.push_back(identifier);
    }
    return identifiers;
  });
}

bool SaveStore::Gathering() const { return file->gathered.has_value(); }

// Only the batch that finds none open is the outer one. For a joined batch, Commit and the
// destructor do nothing, and its changes stay with the outer.
SaveStore::Batch::Batch(SaveStore& store, std::string name) : store(store), isOuter(!store.Gathering()) {
  if (!isOuter) return;
  // Called before the gathering begins: if it throws, no destructor runs for this object, and an
  // open gathering would stay behind.
  if (onBatchWrite) onBatchWrite(name, 0, 0);
  store.file->gathered.emplace(std::move(name));
}

SaveStore::Batch::~Batch() {
  if (!isOuter) return;
  // Closed before the event is raised, so a handler that saves writes straight to the store.
  store.file->gathered.reset();
  store.onBatchEnded.RaiseGuarded("A dropped batch of saves", false);
}

void SaveStore::Batch::Commit() {
  // Clearing the flag first makes a second Commit do nothing, and keeps the destructor from
  // raising onBatchEnded again, even if this one throws.
  if (!std::exchange(isOuter, false)) return;
  // Taken out of the store before writing, so a failed batch is dropped and later saves are
  // written at once.
  const File::Gathered batch = *std::exchange(store.file->gathered, std::nullopt);
  const File& file = *store.file;
  try {
    if (!batch.writes.empty()) {
      Attempt("save together", batch.name, [&] {
        file.Transact(batch.name, [&] {
          std::size_t written = 0;
          // Runs in the order of gathering, so the new rowids list the entries as Identifiers
          // showed them during the batch.
          for (const auto& [identifier, sealed] : batch.writes) {
            sealed ? file.database->Run(kReplace, identifier, *sealed) : file.database->Run(kDelete, identifier);
            if (onBatchWrite) onBatchWrite(batch.name, ++written, batch.writes.size());
          }
        });
      });
    }
  } catch (const SaveError&) {
    store.onBatchEnded.RaiseGuarded("A dropped batch of saves", false);
    store.onSaveFailed();
    throw;
  }
  // An empty batch also ends with true, though it made no transaction.
  store.onBatchEnded.RaiseGuarded("A batch of saves", true);
}

}  // namespace platform
