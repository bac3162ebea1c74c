#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

class FolderInUse : public std::runtime_error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder);
};

// Keeps a second copy of the game out of a save folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  // Makes the folder, for its owner only, if it is missing. Throws FolderInUse, or std::system_error if
  // the folder cannot be written or its disk is as good as full.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace platform
