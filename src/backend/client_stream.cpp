#include "backend/client_stream.h"

#include <poll.h>

#include "backend/router.h"

namespace backend {
namespace {

constexpr std::chrono::seconds kTimeToBeginRequest{2};
// More than a body may have: a client that is cut off while it sends does not hear why.
constexpr size_t kBodyAllowance = 4 * kMaxBodyBytes;

}  // namespace

ClientStream::~ClientStream() {
  shutdown(descriptor, SHUT_RDWR);
  close(descriptor);
}

bool ClientStream::AwaitRequest() const { return IsReady(POLLIN, Clock::now() + kTimeToBeginRequest); }

void ClientStream::AllowBody() { allowance = kBodyAllowance; }

bool ClientStream::is_readable() const { return !unread.empty() || IsReady(POLLIN, readDeadline); }

bool ClientStream::is_writable() const { return IsReady(POLLOUT, Clock::now() + kTimeToTransfer); }

ssize_t ClientStream::read(char* bytes, size_t size) {
  if (allowance == 0 || !is_readable()) return -1;
  if (unread.empty()) {
    const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (received <= 0) return received;
    unread = {buffer.data(), static_cast<size_t>(received)};
  }
  const size_t count = unread.copy(bytes, std::min(size, allowance));
  unread.remove_prefix(count);
  allowance -= count;
  return static_cast<ssize_t>(count);
}

ssize_t ClientStream::write(const char* bytes, size_t size) {
  const Clock::time_point deadline = Clock::now() + kTimeToTransfer;
  for (std::string_view rest(bytes, size); !rest.empty();) {
    if (!IsReady(POLLOUT, deadline)) return -1;
    const ssize_t sent = send(descriptor, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN) return -1;
    rest.remove_prefix(std::max<ssize_t>(sent, 0));
  }
  return static_cast<ssize_t>(size);
}

bool ClientStream::IsReady(short event, Clock::time_point deadline) const {
  pollfd wanted{.fd = descriptor, .events = event, .revents = 0};
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const int ready = left > 0 ? poll(&wanted, 1, static_cast<int>(left)) : 0;
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

}  // namespace backend
