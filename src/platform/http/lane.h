#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/http/http_message.h"

namespace platform {

// A worker thread that makes exchanges one at a time, so that a service sees requests in the order of their sending.
class Lane {
 public:
  using Exchange = std::packaged_task<HttpResult()>;

  Lane();
  // The exchanges still in line are made before the destructor returns.
  ~Lane() = default;

  std::future<HttpResult> Add(Exchange exchange);

 private:
  // An invalid exchange once the lane is stopped and its line is empty.
  Exchange Next(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Exchange> line;
  std::jthread thread;
};

}  // namespace platform
