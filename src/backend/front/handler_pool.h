#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

// Threads that run jobs in the order given, with a bound on the jobs that wait for one.
class HandlerPool {
 public:
  using Job = std::function<void()>;

  HandlerPool(size_t threads, size_t mostQueued);
  HandlerPool(const HandlerPool&) = delete;
  HandlerPool& operator=(const HandlerPool&) = delete;
  // Runs what is queued, then ends the threads.
  ~HandlerPool();

  // False, and the job is dropped, if mostQueued jobs wait already.
  bool TryAdd(Job job);
  // Queued whatever waits already: for short jobs that follow one that was taken, such as its log line.
  void Add(Job job);

 private:
  void Work();

  size_t mostQueued;
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<Job> queue;
  bool ending = false;
  std::vector<std::thread> threads;
};

}  // namespace backend
