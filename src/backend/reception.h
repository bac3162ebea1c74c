#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace backend {

// Accepts connections and keeps each, without a thread of its own, until the head of its request has come: the
// request line and the headers. Only then is it handed on, so that clients who connect and say nothing, or say it
// slowly, hold no thread that a request could use.
class Reception {
 public:
  using Clock = std::chrono::steady_clock;

  struct Arrival {
    int socket = -1;  // The receiver closes it.
    // All that has come, which may hold the start of the body, or be cut short if the client took too long.
    std::string received;
    // By when the rest of the request must have come.
    Clock::time_point deadline;
  };
  // Called on the reception's own thread, which must not be kept waiting.
  using Receiver = std::function<void(Arrival)>;

  // Listens on the address; port 0 picks a free one. Throws std::runtime_error if the address cannot be had.
  Reception(const std::string& host, int port, Receiver receiver);
  Reception(const Reception&) = delete;
  Reception& operator=(const Reception&) = delete;
  // Stops accepting and closes the connections that still wait for their head.
  ~Reception();

  int Port() const;

  // What a client is given to send its first byte, and its whole request head.
  static constexpr std::chrono::seconds kTimeToBeginRequest{2};
  static constexpr std::chrono::seconds kTimeToTransfer{10};
  // Connections of one address that may wait that long at once (of one /64, for IPv6).
  static constexpr int kWaitsPerAddress = 16;
  // What each connection beyond those is given for its whole head: ample for a request that is on its way.
  static constexpr std::chrono::milliseconds kWaitWithoutSeat{150};
  // The head of a request is refused past this size, further on.
  static constexpr size_t kMaxHeadBytes = 32 << 10;

  struct Hall;

 private:
  std::unique_ptr<Hall> hall;
};

// Raises the process's limit of open descriptors as far as it may go, since each connection that waits takes one.
void RaiseOpenFileLimit();

// The end of the blank line that ends a request's head, or std::string::npos while it has not come.
size_t EndOfHead(std::string_view received);

}  // namespace backend
