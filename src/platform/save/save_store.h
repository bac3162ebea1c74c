#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace platform {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Texts by identifier, each encrypted and authenticated, in one SQLite file of the save folder.
//
// A write is all or nothing. When it returns it survives the death of the process, and a moment later, which no frame
// waits for, a loss of power. Writes reach the disk in the order in which they were made.
// Every operation throws SaveError if it fails; a failed write leaves the old entry whole.
class SaveStore {
 public:
  // The store of this world's save folder, under the password of the settings.
  static SaveStore& Ins();

  // Throws FolderInUse if another store has the folder open, and std::system_error if its disk is full.
  // Without a folder nothing is kept.
  SaveStore(const std::filesystem::path& folder, std::string_view password);
  ~SaveStore();

  bool Exists(std::string_view identifier) const;
  // Also throws for an entry that is absent, damaged or was saved under another password.
  std::string Load(std::string_view identifier) const;
  void Save(std::string_view identifier, std::string_view text);
  void Delete(std::string_view identifier);
  // Moves an entry that cannot be read, as it is, to an identifier of its own, so that no new entry destroys it.
  void SetAside(std::string_view identifier);

  // The identifiers that begin so, the longest unchanged first. The saves of a batch count as made one after another,
  // in their order.
  std::vector<std::string> Identifiers(std::string_view prefix = "") const;

  // A second copy in a file of its own, for the little that must outlive the loss of all the entries.
  // Nothing if there is none, or if it is damaged, in which case it is set aside.
  std::optional<std::string> LoadSpare(std::string_view identifier) const;
  void SaveSpare(std::string_view identifier, std::string_view text);
  void DeleteSpare(std::string_view identifier);

  // Gathers the saves and deletions made while it lives, and puts them in the store in one transaction on Commit: after
  // a failure or a kill, either all of them are there or none. Reads see what it has gathered. One begun while another
  // is open joins it, and only the outer one writes. Destroyed before its Commit, the outer one drops what it gathered.
  class Batch {
   public:
    Batch(SaveStore& store, std::string name);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    // Throws SaveError, with the store as it was, if the transaction fails.
    void Commit();

   private:
    SaveStore& store;
    bool isOuter;
  };

  // Whether a Batch is open, so that a save may yet be dropped.
  bool Gathering() const;

  // Raised inside a Save or Commit that is about to throw.
  engine::Event<> onSaveFailed;
  // Raised as an outer batch ends: with true once its transaction is in, with false as it drops what it gathered,
  // whether destroyed before its Commit or failed in it. An error in a handler is logged, and goes no further.
  engine::Event<bool> onBatchEnded;

  // For tools that cut a batch short: called with the batch's name, the writes made and those that it holds, as an
  // outer batch begins, with none, and inside its transaction after each write.
  static inline std::function<void(std::string_view name, std::size_t written, std::size_t count)> onBatchWrite;
  // For tests that cut the saves short: called before each write to the disk, with the identifier or the batch's
  // name. What it throws, the write throws as its failure, and the disk is left as it was.
  static inline std::function<void(std::string_view what)> beforeWrite;

 private:
  struct File;
  std::unique_ptr<File> file;
};

}  // namespace platform
