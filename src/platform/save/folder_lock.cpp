#include "platform/save/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(fmt::format("Another copy of Brontel is already running on {}", folder.string())) {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (std::filesystem::create_directories(folder))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  descriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (error == EWOULDBLOCK) throw FolderInUse(folder);
  throw std::system_error(error, std::generic_category(), "Cannot use the save folder " + folder.string());
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace platform
