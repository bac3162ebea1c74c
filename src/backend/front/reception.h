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

// Serves HTTP on a few threads of its own for every connection at once, each thread running an event loop of its own.
// Each connection is a session on one of the loops that reads a request, its head and its body, waits for its turn,
// hands it to a thread of a bounded pool and writes the answer, then waits for the next request on the same connection
// (keep-alive), keeping the times and limits of connection_policy.h throughout, so that clients who connect and say
// nothing, say it slowly or take their answers slowly hold no thread that a request could use.
class Reception {
 public:
  using Clock = std::chrono::steady_clock;
  // Called on a thread of the pool, from many at once, with the request's clientAddress filled in. Throwing a
  // Refusal answers it.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  // How an answer went.
  struct Delivery {
    // From the head's arrival to the end of the answer.
    Clock::duration took{};
    // The client did not take the whole answer in time, and the connection was reset.
    bool givenUp = false;
    // Of the answer's bytes, head and body: those the client took, and all.
    size_t bytesTaken = 0;
    size_t bytes = 0;
  };
  // Called on the connection's loop once for each answer sent or given up on, with the request without its body and
  // the answer (its body only for a refusal or a failure). It must not block.
  using Served = std::function<void(const HttpRequest&, const HttpResponse&, const Delivery&)>;
  // Called on the connection's loop with a line for the server's log when a session fails where nothing answers for
  // the fault, as when `served` throws; the connection is then reset. It must not block.
  using Faulted = std::function<void(std::string_view)>;

  // Listens on the address; port 0 picks a free one. A host "unix:PATH" is a socket of the file system, of mode 660,
  // removed at the end. Throws std::runtime_error if the address cannot be had.
  Reception(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served,
            Faulted faulted);
  Reception(const Reception&) = delete;
  Reception& operator=(const Reception&) = delete;
  // Stops accepting, closes the connections that are idle or still wait for a head, answers the requests under way,
  // and those still waiting for their turn at once, 503.
  ~Reception();

  int Port() const;

  struct Sessions;

 private:
  std::unique_ptr<Sessions> sessions;
};

// The path of a host "unix:PATH", which names a socket of the file system.
std::optional<std::string> SocketPathOf(std::string_view host);

// Throws std::runtime_error, in words, if the process's limit of open descriptors is too small to serve with.
void RequireOpenFiles();

// Raises the process's limit of open descriptors as far as it may go, since each connection that waits takes one.
void RaiseOpenFileLimit();

}  // namespace backend
