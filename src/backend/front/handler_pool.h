#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/base/fair_queue.h"

namespace backend {

// Threads that run the jobs of many client address groups, with a bound on the jobs that wait for one. The jobs are
// taken in turn by group, as a FairQueue takes them.
class HandlerPool {
 public:
  // A job's place among those of its group in hand, kept until it is given back: when the job ends, or later if the
  // job keeps it, as a request whose answer is still on its way to the client does.
  class InHand {
   public:
    InHand() = default;
    InHand(InHand&& other) noexcept;
    InHand& operator=(InHand&& other) noexcept;
    InHand(const InHand&) = delete;
    InHand& operator=(const InHand&) = delete;
    ~InHand();

   private:
    friend class HandlerPool;
    InHand(HandlerPool& pool, std::string group) : pool(&pool), group(std::move(group)) {}
    void GiveBack();

    HandlerPool* pool = nullptr;
    std::string group;
  };
  // Given its place, which it may keep beyond its end. Kept places must be given back before the pool ends.
  using Job = std::function<void(InHand&)>;
  using Refusal = std::function<void()>;

  HandlerPool(size_t threads, size_t mostQueued);
  HandlerPool(const HandlerPool&) = delete;
  HandlerPool& operator=(const HandlerPool&) = delete;
  // Runs what is queued, then ends the threads.
  ~HandlerPool();

  // Queues a job of an address group. When mostQueued wait already, the newest job of the group with most in hand is
  // refused to make room, if that group has more in hand than this one's would have; otherwise this job is. A refused
  // job's `refused` is called on this thread before Add returns, and the job is dropped without running.
  void Add(const std::string& group, Job job, Refusal refused);

 private:
  struct Queued {
    Job job;
    Refusal refused;
  };

  void Work();

  std::mutex mutex;
  std::condition_variable ready;
  FairQueue<Queued> queue;
  bool ending = false;
  std::vector<std::thread> threads;
};

}  // namespace backend
