/*
 * Feeds one worker thread from a queue: Add puts an exchange in line under the mutex, and the
 * worker takes it out and runs it with the mutex free, so adding never waits for an exchange in
 * progress.
 */
#include "platform/http/lane.h"

namespace platform {

Lane::Lane()
    : thread([this](std::stop_token stop) {
        for (Exchange exchange = Next(stop); exchange.valid(); exchange = Next(stop)) exchange();
      }) {}

std::future<HttpResult> Lane::Add(Exchange exchange) {
  std::future<HttpResult> result = exchange.get_future();
  const std::scoped_lock lock(mutex);
  line.push_back(std::move(exchange));
  wake.notify_one();
  return result;
}

Lane::Exchange Lane::Next(std::stop_token stop) {
  std::unique_lock lock(mutex);
  // After a stop the wait still gives true while the line holds something, so the worker empties
  // it before it ends.
  if (!wake.wait(lock, stop, [this] { return !line.empty(); })) return {};
  Exchange next = std::move(line.front());
  line.pop_front();
  return next;
}

}  // namespace platform
