#pragma once

#include <semaphore.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/base/fair_queue.h"
#include "backend/base/guard.h"

namespace backend {

// Threads that run the jobs of many client address groups, with a bound on the jobs that wait for one. The jobs are
// taken in turn by group, as a FairQueue takes them. A thread that ends its job takes the next that waits; a job that
// finds none awake is handed to the thread that went to sleep last, so that the few threads that a steady load needs
// stay warm and the others sleep.
class HandlerPool {
 public:
  class Place {
   private:
    friend class HandlerPool;
    friend class Guard<Place>;
    Place(HandlerPool& pool, std::string group) : pool(&pool), group(std::move(group)) {}
    void GiveBack();

    HandlerPool* pool;
    std::string group;
  };
  // A job's place among those of its group in hand, kept until it is given back: when the job ends, or later if the
  // job keeps it, as a request whose answer is still on its way to the client does.
  using InHand = Guard<Place>;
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
  using Next = std::optional<std::pair<std::string, Queued>>;
  // A thread with nothing to do, waiting for the job handed to it, or for none once the pool ends. A semaphore, which
  // makes no call to the kernel when it is handed its job before it sleeps: the thread last to sleep, which takes the
  // next, is often still on its way to it.
  class Sleeper {
   public:
    Sleeper();
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;
    ~Sleeper();

    void Hand(Next next);
    Next Wait();

   private:
    Next next;
    sem_t handed;
  };

  void Work(Sleeper& self);

  std::mutex mutex;
  FairQueue<Queued> queue;
  // One for each thread, kept until they have all ended.
  std::vector<Sleeper> sleepers;
  // The most recent last. A thread sleeps only while no job waits.
  std::vector<Sleeper*> sleeping;
  bool ending = false;
  std::vector<std::thread> threads;
};

}  // namespace backend
