#include "platform/save/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

// Enough for a first launch, the back end's database included.
constexpr off_t kLeastRoomBytes = off_t{4} << 20;

// Claims the room and gives it back, which unlike the disk's free space also meets quotas. Gives an error number or 0.
int TryRoom(int descriptor) {
  const int error = posix_fallocate(descriptor, 0, kLeastRoomBytes);
  return ftruncate(descriptor, 0) == 0 ? error : errno;
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(fmt::format("Another copy of Brontel is already running on {}", folder.string())) {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (std::filesystem::create_directories(folder))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  descriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  const bool isLocked = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  const int error = isLocked ? TryRoom(descriptor) : errno;
  if (error == 0) return;

  if (descriptor >= 0) close(descriptor);
  if (error == EWOULDBLOCK) throw FolderInUse(folder);
  const bool isFull = error == ENOSPC || error == EDQUOT || error == EFBIG;
  const char* trouble = isFull ? "There is no room on the disk for the saves in " : "Cannot use the save folder ";
  throw std::system_error(error, std::generic_category(), trouble + folder.string());
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace platform
