#pragma once

#include <filesystem>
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

  // The identifiers that begin so, the longest unchanged first.
  std::vector<std::string> Identifiers(std::string_view prefix = "") const;

  // A second copy in a file of its own, for the little that must outlive the loss of all the entries.
  // Nothing if there is none, or if it is damaged, in which case it is set aside.
  std::optional<std::string> LoadSpare(std::string_view identifier) const;
  void SaveSpare(std::string_view identifier, std::string_view text);
  void DeleteSpare(std::string_view identifier);

  // Raised inside a Save that is about to throw.
  engine::Event<> onSaveFailed;

 private:
  struct File;
  std::unique_ptr<File> file;
};

}  // namespace platform
