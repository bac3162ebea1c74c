#pragma once

#include <atomic>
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
  // Whether the back end found its database damaged, and began a new one without the accounts of the old.
  bool WasRenewed() const { return renewed; }

 private:
  HttpResult Exchange(const backend::HttpRequest& request);
  void AddFault(std::string_view fault);

  std::mutex faultsMutex;
  std::vector<std::string> faults;
  std::atomic<bool> renewed = false;

  backend::Settings settings;
  backend::Timestamp requestTime;
  std::unique_ptr<backend::Router> router;
  Lane lane;
};

}  // namespace platform
