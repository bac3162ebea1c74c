#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/base/fair_queue.h"

namespace backend {

// Threads that run the jobs of many client address groups, with a bound on the jobs that wait for one. The jobs are
// taken in turn by group, as a FairQueue takes them.
class HandlerPool {
 public:
  using Job = std::function<void()>;

  HandlerPool(size_t threads, size_t mostQueued);
  HandlerPool(const HandlerPool&) = delete;
  HandlerPool& operator=(const HandlerPool&) = delete;
  // Runs what is queued, then ends the threads.
  ~HandlerPool();

  // Queues a job of an address group. When mostQueued wait already, the newest job of the group with most in hand is
  // refused to make room, if that group has more in hand than this one's would have; otherwise this job is. A refused
  // job's `refused` is called on this thread before Add returns, and the job is dropped without running.
  void Add(const std::string& group, Job job, Job refused);

 private:
  struct Queued {
    Job job;
    Job refused;
  };

  void Work();

  std::mutex mutex;
  std::condition_variable ready;
  FairQueue<Queued> queue;
  bool ending = false;
  std::vector<std::thread> threads;
};

}  // namespace backend
