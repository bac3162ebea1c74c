#include "backend/front/handler_pool.h"

namespace backend {

HandlerPool::HandlerPool(size_t threads, size_t mostQueued) : mostQueued(mostQueued) {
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

bool HandlerPool::TryAdd(Job job) {
  {
    const std::scoped_lock lock(mutex);
    if (queue.size() >= mostQueued) return false;
    queue.push_back(std::move(job));
  }
  ready.notify_one();
  return true;
}

void HandlerPool::Add(Job job) {
  {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(job));
  }
  ready.notify_one();
}

void HandlerPool::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [this] { return ending || !queue.empty(); });
      if (queue.empty()) return;
      job = std::move(queue.front());
      queue.pop_front();
    }
    job();
  }
}

}  // namespace backend
