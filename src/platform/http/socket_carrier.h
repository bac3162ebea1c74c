#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "platform/http/http_message.h"

namespace platform {

// Carries requests over the network. Each service (a host and the first step of the path) has a lane and a connection
// of its own: its requests keep their order, and a silent one holds up no other.
class SocketCarrier {
 public:
  SocketCarrier();
  // Gives the requests under way a second to finish: the last ones of a run are sent while the game quits.
  ~SocketCarrier();

  std::future<HttpResult> Send(HttpRequest request);

 private:
  struct Service;

  std::atomic<std::chrono::steady_clock::time_point> closingTime{std::chrono::steady_clock::time_point::max()};
  std::map<std::string, std::unique_ptr<Service>> services;
};

}  // namespace platform
