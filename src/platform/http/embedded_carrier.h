#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/router.h"
#include "platform/http/http_message.h"
#include "platform/http/lane.h"

namespace platform {

// Hands requests to a back end inside this process. It is opened and used on one worker thread only.
class EmbeddedCarrier {
 public:
  explicit EmbeddedCarrier(backend::Settings settings);

  // `now` is what the back end's clock reads when it comes to this request.
  std::future<HttpResult> Send(backend::HttpRequest request, backend::Timestamp now);

  // What the back end has complained of since the last call, for the main thread to log.
  std::vector<std::string> TakeFaults();

 private:
  HttpResult Exchange(const backend::HttpRequest& request);
  void AddFault(std::string_view fault);

  std::mutex faultsMutex;
  std::vector<std::string> faults;

  backend::Settings settings;
  backend::Timestamp requestTime;
  std::unique_ptr<backend::Router> router;
  Lane lane;
};

}  // namespace platform
