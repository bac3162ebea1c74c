/*
 * Builds the Reception that does the serving and hands it a handler, the proxies to trust and two
 * callbacks for the logs. The router form only wraps Router::Handle in a handler and delegates to
 * the other constructor. Port and Url ask the listener for the port in use, not the one wanted.
 */
#include "backend/front/socket_server.h"

#include <fmt/format.h>

#include <optional>

#include "backend/base/json.h"
#include "backend/front/client_address.h"
#include "backend/front/reception.h"
#include "backend/router.h"

namespace backend {
namespace {

// The reason in a refusal's answer.
std::string CauseOf(const HttpResponse& response) {
  if (response.status < 400) return {};
  // A body that is not JSON parses to a discarded value instead of throwing into the logging
  // callback.
  const Json answer = Json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  const Json* error = FindMember(answer, "error");
  const Json* message = error ? FindMember(*error, "message") : nullptr;
  return message && message->is_string() ? message->get<std::string>() : std::string();
}

Reception::Served LoggerOf(std::function<void(const ServedRequest&)> onServed) {
  // Wrapping an empty callback would give a function that looks set and throws
  // std::bad_function_call when called.
  if (!onServed) return {};
  return [onServed = std::move(onServed)](const HttpRequest& request, const HttpResponse& answer,
                                          const Reception::Delivery& delivery) {
    // "/a?key=1" is told as "/a"; with no '?', find gives npos and substr keeps the whole target.
    onServed({.client = request.clientAddress,
              .method = request.method,
              .path = request.target.substr(0, request.target.find('?')),
              .status = answer.status,
              .duration = std::chrono::duration_cast<std::chrono::microseconds>(delivery.took),
              .cause = CauseOf(answer),
              .givenUp = delivery.givenUp,
              .bytesTaken = delivery.bytesTaken,
              .bytes = delivery.bytes});
  };
}

Reception::Faulted FaultLogOf(std::function<void(std::string_view)> onFault) {
  if (onFault) return onFault;
  return [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

}  // namespace

struct SocketServer::Listener {
  Listener(SocketServer::Handler handler, const std::string& host, int wantedPort, SocketOptions options)
      : host(host),
        reception(host, wantedPort, ClientAddresses(options.trustedProxies), std::move(handler),
                  LoggerOf(std::move(options.onServed)), FaultLogOf(std::move(options.onFault))) {}

  std::string host;
  Reception reception;
};

// The router is captured by reference, so it must outlive the server. Its public URL is set after
// delegation, when a port picked for 0 is known.
SocketServer::SocketServer(Router& router, const std::string& host, int port, SocketOptions options)
    : SocketServer([&router](const HttpRequest& request) { return router.Handle(request); }, host, port,
                   std::move(options)) {
  // A socket of the file system is no address for a link.
  if (!SocketPathOf(host)) router.SetPublicUrl(Url());
}

SocketServer::SocketServer(Handler handler, const std::string& host, int port, SocketOptions options)
    : listener(std::make_unique<Listener>(std::move(handler), host, port, std::move(options))) {}

// Defaulted here, where Listener is complete, as unique_ptr needs in order to delete it.
SocketServer::~SocketServer() = default;

int SocketServer::Port() const { return listener->reception.Port(); }

std::string SocketServer::Url() const {
  if (SocketPathOf(listener->host)) return listener->host;
  const bool isIpv6 = listener->host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIpv6 ? '[' + listener->host + ']' : listener->host, Port());
}

}  // namespace backend
