#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/http.h"

namespace backend {

class Router;

// Serves HTTP on threads of its own from construction until destruction, which waits for the requests under way.
class SocketServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // Points the links in mails at this server. Port 0 picks a free one.
  // Throws std::runtime_error if the address cannot be had.
  explicit SocketServer(Router& router, const std::string& host = "127.0.0.1", int port = 0);
  // The handler is called from many threads at once.
  explicit SocketServer(Handler handler, const std::string& host = "127.0.0.1", int port = 0);
  ~SocketServer();

  int Port() const;
  // "http://127.0.0.1:8890"
  std::string Url() const;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace backend
