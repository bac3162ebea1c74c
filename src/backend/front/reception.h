#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/front/client_address.h"
#include "backend/http.h"

namespace backend {

// Serves HTTP on one thread of its own for every connection at once: it reads each request, its head and its body,
// writes each answer, and keeps the times and limits of connection_policy.h, so that clients who connect and say
// nothing, say it slowly or take their answers slowly hold no thread that a request could use. Only the handler runs
// on a thread of a bounded pool, once the whole request has come. Each connection carries one request.
class Reception {
 public:
  using Clock = std::chrono::steady_clock;
  // Called on a thread of the pool, with the request's clientAddress filled in. Throwing a Refusal answers it.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  // Called on a thread of the pool once an answer is sent or given up on, with the request without its body, the
  // answer (its body only for a refusal or a failure) and the time from the head's arrival.
  using Served = std::function<void(const HttpRequest&, const HttpResponse&, Clock::duration)>;

  // Listens on the address; port 0 picks a free one. A host "unix:PATH" is a socket of the file system, of mode 660,
  // removed at the end. Throws std::runtime_error if the address cannot be had.
  Reception(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served);
  Reception(const Reception&) = delete;
  Reception& operator=(const Reception&) = delete;
  // Stops accepting, closes the connections that still wait for their head, and finishes the rest.
  ~Reception();

  int Port() const;

  struct Hall;

 private:
  std::unique_ptr<Hall> hall;
};

// The path of a host "unix:PATH", which names a socket of the file system.
std::optional<std::string> SocketPathOf(std::string_view host);

// Raises the process's limit of open descriptors as far as it may go, since each connection that waits takes one.
void RaiseOpenFileLimit();

}  // namespace backend
