/*
 * Syncs a file on a thread that sleeps until a flag is set. Request sets the flag under the mutex,
 * and AwaitRequest clears it before the sync starts, so a request made during a sync brings
 * another.
 */
#include "platform/save/background_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

void Sync(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

BackgroundSync::BackgroundSync(std::filesystem::path file)
    : file(std::move(file)), thread([this](std::stop_token stop) { Run(stop); }) {}

void BackgroundSync::Request() {
  const std::scoped_lock lock(mutex);
  requested = true;
  wake.notify_one();
}

void BackgroundSync::Run(std::stop_token stop) {
  Sync(file.parent_path());  // The file may be new.
  while (AwaitRequest(stop)) Sync(file);
}

bool BackgroundSync::AwaitRequest(std::stop_token stop) {
  std::unique_lock lock(mutex);
  // On a stop this still returns the flag, so a pending request gets its sync before the thread
  // ends.
  wake.wait(lock, stop, [this] { return requested; });
  return std::exchange(requested, false);
}

}  // namespace platform
