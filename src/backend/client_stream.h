#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string_view>

namespace backend {

// The connection of one request, which it closes. The HTTP library would read a line or a trickle for ever; here
// reading fails once the client has taken too long or sent too much.
class ClientStream : public httplib::Stream {
 public:
  explicit ClientStream(socket_t descriptor) : descriptor(descriptor) {}
  ClientStream(const ClientStream&) = delete;
  ClientStream& operator=(const ClientStream&) = delete;
  ~ClientStream() override;

  // False if the client says nothing at all.
  bool AwaitRequest() const;
  // Until this is called, there is room for the request line and the headers only.
  void AllowBody();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* bytes, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  socket_t socket() const override { return descriptor; }
  // No service asks who is calling.
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}

 private:
  using Clock = std::chrono::steady_clock;
  // For the request to come in, and again for the answer to go out. A game waits no longer either.
  static constexpr std::chrono::seconds kTimeToTransfer{10};
  static constexpr size_t kMaxHeadBytes = 32 << 10;

  bool IsReady(short event, Clock::time_point deadline) const;

  socket_t descriptor;
  Clock::time_point readDeadline = Clock::now() + kTimeToTransfer;
  size_t allowance = kMaxHeadBytes;
  std::array<char, 4096> buffer{};
  std::string_view unread;
};

}  // namespace backend
