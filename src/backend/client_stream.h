#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/waiting_room.h"

namespace backend {

// The connection of one request, which it closes. The HTTP library would read a line or a trickle for ever; here
// reading fails once the client has taken too long or sent too much, and waiting on the client fails soon once its
// address has its fill of waiting connections.
class ClientStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  // What has come of the request so far is read first. Reading fails once the deadline has passed.
  ClientStream(socket_t descriptor, WaitingRoom& room, std::string received, Clock::time_point deadline);
  ClientStream(const ClientStream&) = delete;
  ClientStream& operator=(const ClientStream&) = delete;
  ~ClientStream() override;

  // Until this is called, there is room for the request line and the headers only. The client says how much body it
  // sends, or it gives the largest number if it does not say; what is left of that is read and dropped at the close.
  void AllowBody(std::uint64_t announced);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* bytes, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  socket_t socket() const override { return descriptor; }
  // No service asks who is calling.
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}

 private:
  // For the answer to go out. A game waits no longer either.
  static constexpr std::chrono::seconds kTimeToTransfer{10};

  bool IsReady(short event, Clock::time_point deadline) const;
  bool Poll(short event, Clock::time_point deadline) const;
  void DiscardRest();

  socket_t descriptor;
  WaitingRoom& room;
  std::string address;
  Clock::time_point readDeadline;
  mutable Clock::time_point seatlessDeadline = Clock::time_point::max();
  size_t allowance;
  std::uint64_t bodyLeft = 0;
  std::string received;
  std::array<char, 4096> buffer{};
  std::string_view unread;
};

}  // namespace backend
