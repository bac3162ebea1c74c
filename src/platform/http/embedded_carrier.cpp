/*
 * Runs the back end's router on the lane's worker thread: Send queues a request with its time, and
 * Exchange passes it to the router and turns the response into an HttpResult. Faults cross to the
 * thread that takes them under `faultsMutex`, while `requestTime` and `router` are used only by
 * the exchanges, one at a time, and so have no lock.
 */
#include "platform/http/embedded_carrier.h"

#include <fmt/format.h>

#include <utility>

#include "engine/world.h"

namespace platform {

EmbeddedCarrier::EmbeddedCarrier(backend::Settings given) : settings(std::move(given)) {
  settings.clock = [this] { return requestTime; };
  settings.logError = [this](std::string_view fault) { AddFault(fault); };
  // The log is that of the world current at construction, held by reference, so it must outlive
  // the callback.
  settings.onDatabaseReplaced = [this, &log = engine::World::Current().log](const std::filesystem::path& kept) {
    log.Write(engine::LogLevel::Warning, "The back end's database is damaged; it is kept as " + kept.string());
    renewed = true;
  };
}

std::future<HttpResult> EmbeddedCarrier::Send(backend::HttpRequest request, backend::Timestamp now) {
  return lane.Add(Lane::Exchange([this, request = std::move(request), now] {
    requestTime = now;
    return Exchange(request);
  }));
}

std::vector<std::string> EmbeddedCarrier::TakeFaults() {
  const std::scoped_lock lock(faultsMutex);
  return std::exchange(faults, {});
}

HttpResult EmbeddedCarrier::Exchange(const backend::HttpRequest& request) {
  try {
    // The router is opened by the first request. If that throws, `router` stays empty and the next
    // request tries again.
    if (!router) router = std::make_unique<backend::Router>(settings);
  } catch (const std::exception& error) {
    AddFault(fmt::format("The back end cannot start: {}", error.what()));
    return HttpResult::Unanswered(error.what());
  }
  backend::HttpResponse response = router->Handle(request);
  HttpResult result = HttpResult::Answered(response.status, std::move(response.body));
  for (const auto& [name, value] : response.headers) {
    if (name == "Retry-After") result.SetRetryAfter(value);
  }
  return result;
}

void EmbeddedCarrier::AddFault(std::string_view fault) {
  const std::scoped_lock lock(faultsMutex);
  faults.emplace_back(fault);
}

}  // namespace platform
