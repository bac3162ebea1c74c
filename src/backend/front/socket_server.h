#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/http.h"

namespace backend {

class Router;

// One answered request, as the request log tells it.
struct ServedRequest {
  std::string client;
  std::string method;
  // Without the query, which can carry a key.
  std::string path;
  int status = 0;
  std::chrono::microseconds duration{};
  // For a refusal or a failure, the reason that its answer gives.
  std::string cause;
  // The client did not take the whole answer in time; of its bytes, head and body, it took so many.
  bool givenUp = false;
  size_t bytesTaken = 0;
  size_t bytes = 0;
};

struct SocketOptions {
  // Peers, such as a reverse proxy on the same machine, whose X-Forwarded-For header names the client.
  std::vector<std::string> trustedProxies;
  // Called once for each answer sent or given up on, from a thread of the server's own; it must not block.
  std::function<void(const ServedRequest&)> onServed;
  // Called with a line for the server's log when a connection fails where no answer can tell of it, from a thread of
  // the server's own; it must not block. Standard error if not given.
  std::function<void(std::string_view)> onFault;
};

// Serves HTTP on threads of its own from construction until destruction, which waits for the requests under way.
class SocketServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // Points the links in mails at this server. Port 0 picks a free one. A host "unix:PATH" is a socket of the file
  // system, which only the server's user and group may use, and whose peers are trusted as proxies.
  // Throws std::runtime_error if the address cannot be had, std::invalid_argument for a proxy that is no address.
  explicit SocketServer(Router& router, const std::string& host = "127.0.0.1", int port = 0,
                        SocketOptions options = {});
  // The handler is called from many threads at once.
  explicit SocketServer(Handler handler, const std::string& host = "127.0.0.1", int port = 0,
                        SocketOptions options = {});
  ~SocketServer();

  int Port() const;
  // "http://127.0.0.1:8890", or "unix:PATH"
  std::string Url() const;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace backend
