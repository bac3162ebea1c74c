#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>

namespace backend {

// Whether a folder has grown to a given size. The database's own files are measured each time they are asked about;
// the rest of the folder, such as mails waiting in the outbox, once a second.
class FolderCeiling {
 public:
  // 0 bytes: no ceiling.
  FolderCeiling(std::filesystem::path folder, std::uintmax_t bytes) : folder(std::move(folder)), bytes(bytes) {}

  bool IsReached();

 private:
  using Clock = std::chrono::steady_clock;

  std::uintmax_t OtherFiles();

  std::filesystem::path folder;
  std::uintmax_t bytes;
  std::mutex mutex;
  std::uintmax_t others = 0;
  Clock::time_point othersMeasured;
};

}  // namespace backend
