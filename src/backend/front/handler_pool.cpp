#include "backend/front/handler_pool.h"

#include <optional>
#include <utility>

namespace backend {

HandlerPool::HandlerPool(size_t threads, size_t mostQueued) : queue(mostQueued) {
  this->threads.reserve(threads);
  for (size_t n = 0; n < threads; ++n) this->threads.emplace_back([this] { Work(); });
}

HandlerPool::~HandlerPool() {
  {
    const std::scoped_lock lock(mutex);
    ending = true;
  }
  ready.notify_all();
  for (std::thread& thread : threads) thread.join();
}

HandlerPool::InHand::InHand(InHand&& other) noexcept
    : pool(std::exchange(other.pool, nullptr)), group(std::move(other.group)) {}

HandlerPool::InHand& HandlerPool::InHand::operator=(InHand&& other) noexcept {
  if (this != &other) {
    GiveBack();
    pool = std::exchange(other.pool, nullptr);
    group = std::move(other.group);
  }
  return *this;
}

HandlerPool::InHand::~InHand() { GiveBack(); }

void HandlerPool::InHand::GiveBack() {
  if (!pool) return;
  const std::scoped_lock lock(pool->mutex);
  pool->queue.Done(group);
  pool = nullptr;
}

void HandlerPool::Add(const std::string& group, Job job, Refusal refused) {
  std::optional<Queued> turnedAway;
  {
    const std::scoped_lock lock(mutex);
    turnedAway = queue.Push(group, {std::move(job), std::move(refused)});
  }
  // Whichever was turned away, a job was queued unless it was this one.
  ready.notify_one();
  if (turnedAway && turnedAway->refused) turnedAway->refused();
}

void HandlerPool::Work() {
  while (true) {
    std::optional<std::pair<std::string, Queued>> next;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [this] { return ending || queue.Waiting() > 0; });
      next = queue.Pop();
      if (!next) return;
    }
    InHand place(*this, std::move(next->first));
    next->second.job(place);
    next->second = {};
  }
}

}  // namespace backend
