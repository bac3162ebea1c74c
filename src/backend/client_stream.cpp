#include "backend/client_stream.h"

#include <poll.h>

#include "backend/reception.h"
#include "backend/router.h"

namespace backend {
namespace {

// More than a body may have: a client that is cut off while it sends does not hear why.
constexpr size_t kBodyAllowance = 4 * kMaxBodyBytes;
// Ample for the rest of a request that is on its way, too short for a crowd to hold threads with.
constexpr std::chrono::milliseconds kWaitWithoutSeat{150};
// For the rest of a request that is refused before all of it has come.
constexpr std::chrono::seconds kTimeToDiscard{1};

}  // namespace

ClientStream::ClientStream(socket_t descriptor, WaitingRoom& room, std::string received, Clock::time_point deadline)
    : descriptor(descriptor),
      room(room),
      address(WaitingRoom::AddressOf(descriptor)),
      readDeadline(deadline),
      allowance(Reception::kMaxHeadBytes),
      received(std::move(received)),
      unread(this->received) {}

ClientStream::~ClientStream() {
  shutdown(descriptor, SHUT_WR);
  if (bodyLeft > 0 || !unread.empty()) DiscardRest();
  close(descriptor);
}

// Closing with bytes unread would reset the connection, and the client, still sending, might lose the answer.
void ClientStream::DiscardRest() {
  const Clock::time_point deadline = Clock::now() + kTimeToDiscard;
  for (size_t left = kBodyAllowance; left > 0 && IsReady(POLLIN, deadline);) {
    const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (received <= 0) return;
    left -= std::min(left, static_cast<size_t>(received));
  }
}

void ClientStream::AllowBody(std::uint64_t announced) {
  allowance = kBodyAllowance;
  bodyLeft = announced;
}

bool ClientStream::is_readable() const { return !unread.empty() || IsReady(POLLIN, readDeadline); }

bool ClientStream::is_writable() const { return IsReady(POLLOUT, Clock::now() + kTimeToTransfer); }

ssize_t ClientStream::read(char* bytes, size_t size) {
  if (allowance == 0 || !is_readable()) return -1;
  if (unread.empty()) {
    const ssize_t got = recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got <= 0) return got;
    unread = {buffer.data(), static_cast<size_t>(got)};
  }
  const size_t count = unread.copy(bytes, std::min(size, allowance));
  unread.remove_prefix(count);
  allowance -= count;
  bodyLeft -= std::min<std::uint64_t>(bodyLeft, count);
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
  if (Poll(event, Clock::now())) return true;
  const WaitingRoom::Seat seat = room.Enter(address);
  if (seat) return Poll(event, deadline);
  // Counted from the first wait without a seat, or a trickle could keep the connection for ever.
  if (seatlessDeadline == Clock::time_point::max()) seatlessDeadline = Clock::now() + kWaitWithoutSeat;
  return Poll(event, std::min(deadline, seatlessDeadline));
}

bool ClientStream::Poll(short event, Clock::time_point deadline) const {
  pollfd wanted{.fd = descriptor, .events = event, .revents = 0};
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const int ready = poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left, 0)));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

}  // namespace backend
