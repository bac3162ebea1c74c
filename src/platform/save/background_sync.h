#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform {

// Forces a file to the disk on a thread of its own, so that no frame waits for the disk.
class BackgroundSync {
 public:
  explicit BackgroundSync(std::filesystem::path file);

  // Requests made while the disk is busy share the next sync.
  void Request();

 private:
  void Run(std::stop_token stop);
  bool AwaitRequest(std::stop_token stop);

  std::filesystem::path file;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool requested = false;
  std::jthread thread;
};

}  // namespace platform
