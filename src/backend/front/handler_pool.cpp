#include "backend/front/handler_pool.h"

#include <cerrno>
#include <optional>
#include <utility>

namespace backend {

HandlerPool::HandlerPool(size_t threads, size_t mostQueued) : queue(mostQueued), sleepers(threads) {
  sleeping.reserve(threads);
  this->threads.reserve(threads);
  for (Sleeper& sleeper : sleepers) this->threads.emplace_back([this, &sleeper] { Work(sleeper); });
}

HandlerPool::~HandlerPool() {
  std::vector<Sleeper*> woken;
  {
    const std::scoped_lock lock(mutex);
    ending = true;
    woken.swap(sleeping);
  }
  for (Sleeper* sleeper : woken) sleeper->Hand(std::nullopt);
  for (std::thread& thread : threads) thread.join();
}

void HandlerPool::Place::GiveBack() {
  const std::scoped_lock lock(pool->mutex);
  pool->queue.Done(group);
}

HandlerPool::Sleeper::Sleeper() { sem_init(&handed, 0, 0); }

HandlerPool::Sleeper::~Sleeper() { sem_destroy(&handed); }

void HandlerPool::Sleeper::Hand(Next handedNext) {
  next = std::move(handedNext);
  sem_post(&handed);
}

HandlerPool::Next HandlerPool::Sleeper::Wait() {
  while (sem_wait(&handed) != 0 && errno == EINTR) {
  }
  return std::exchange(next, std::nullopt);
}

void HandlerPool::Add(const std::string& group, Job job, Refusal refused) {
  std::optional<Queued> turnedAway;
  Sleeper* woken = nullptr;
  Next next;
  {
    const std::scoped_lock lock(mutex);
    turnedAway = queue.Push(group, {std::move(job), std::move(refused)});
    // A thread sleeps only while no job waits, so the one just queued goes to the thread that went to sleep last.
    if (!sleeping.empty() && queue.Waiting() > 0) {
      woken = sleeping.back();
      sleeping.pop_back();
      next = queue.Pop();
    }
  }
  if (woken) woken->Hand(std::move(next));
  if (turnedAway && turnedAway->refused) turnedAway->refused();
}

void HandlerPool::Work(Sleeper& self) {
  InHand place;
  while (true) {
    Next next;
    {
      std::unique_lock lock(mutex);
      // The place that the last job left, given back in the same hold of the lock as the next is taken.
      if (const std::optional<Place> left = place.Release()) queue.Done(left->group);
      next = queue.Pop();
      if (!next) {
        if (ending) return;
        sleeping.push_back(&self);
        lock.unlock();
        next = self.Wait();
        if (!next) return;
      }
    }
    place = InHand(Place(*this, std::move(next->first)));
    next->second.job(place);
    next->second = {};
  }
}

}  // namespace backend
