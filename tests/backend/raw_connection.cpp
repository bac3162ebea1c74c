/*
 * Gives tests a plain TCP client over IPv4 loopback and reads the kernel's socket state to tell
 * how far bytes have got. The timed reads set a fixed deadline, let poll wait for what is left of
 * it, and call recv once the socket is readable. The answer-reading methods keep surplus bytes in
 * `ahead` between calls, while Receive and IsCut go straight to the socket and pass that buffer
 * by. StopReceiving acts from another thread through an atomic flag and a shutdown.
 */
#include "backend/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace backend::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

sockaddr_in Loopback(const char* address, int port) {
  sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  if (inet_pton(AF_INET, address, &socketAddress.sin_addr) != 1) throw std::runtime_error("No IPv4 address");
  return socketAddress;
}

bool AwaitReadable(int descriptor, Clock::time_point deadline) {
  // Rounding up keeps a remainder of 0.4 ms from becoming a poll of 0 ms, which would give up
  // early. A deadline already past is raised to 0, because a negative timeout makes poll wait
  // without end. The end of the stream counts as readable too, so the callers learn of it from
  // recv.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
  return poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left, 0))) > 0;
}

}  // namespace

RawConnection::RawConnection(int port, const char* from, int receiveBuffer)
    : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in local = Loopback(from, 0);
  const sockaddr_in server = Loopback("127.0.0.1", port);
  // Both options have to be set before connect, since the handshake announces the segment size and
  // settles the window scale.
  if (descriptor >= 0 && receiveBuffer > 0) {
    setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Segments of a network's size rather than loopback's 64 KiB, so that the window opens as the client reads.
    const int segment = 1400;
    setsockopt(descriptor, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
  }
  if (descriptor < 0 || bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    // The destructor does not run for an object whose constructor throws.
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error("Cannot connect");
  }
}

RawConnection::~RawConnection() { close(descriptor); }

bool RawConnection::Send(std::string_view bytes) const {
  while (!bytes.empty()) {
    // One send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a
    // connection the peer has closed could raise SIGPIPE and end the test process.
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

std::string RawConnection::Receive(std::chrono::milliseconds within) const {
  const Clock::time_point deadline = Clock::now() + within;
  std::string received;
  std::array<char, 4096> buffer{};
  while (AwaitReadable(descriptor, deadline)) {
    const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
    if (count <= 0) break;
    received.append(buffer.data(), static_cast<size_t>(count));
  }
  return received;
}

namespace {

// The length of the first whole answer in the bytes, or 0 if it has yet to come whole.
size_t WholeAnswer(std::string_view bytes) {
  const size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string_view::npos) return 0;
  std::string head(bytes.substr(0, headEnd));
  std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
  // The leading line break keeps the search from matching the tail of a longer name such as
  // x-content-length. Without the header the length stays 0 and the answer ends with its head,
  // which is how a 100 Continue counts as whole. With headEnd at 40 and a length of 5, the answer
  // is whole at 49 bytes.
  constexpr std::string_view kLength = "\r\ncontent-length:";
  const size_t at = head.find(kLength);
  size_t length = 0;
  if (at != std::string::npos) {
    size_t from = at + kLength.size();
    while (from < head.size() && head[from] == ' ') ++from;
    std::from_chars(head.data() + from, head.data() + head.size(), length);
  }
  const size_t whole = headEnd + 4 + length;
  return bytes.size() >= whole ? whole : 0;
}

}  // namespace

std::string RawConnection::ReceiveAnswer(std::chrono::milliseconds within) const { return ReceiveAnswerAt(0, within); }

std::string RawConnection::ReceiveAnswerAt(size_t bytesPerSecond, std::chrono::milliseconds within) const {
  Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + within;
  std::array<char, 4096> buffer{};
  size_t taken = 0;
  while (WholeAnswer(ahead) == 0 && !stopped && AwaitReadable(descriptor, deadline)) {
    // A slow reader takes a little at a time, as a player's game reads over a slow network.
    const size_t wanted = bytesPerSecond > 0 ? std::clamp<size_t>(bytesPerSecond / 8, 1, buffer.size()) : buffer.size();
    const ssize_t count = recv(descriptor, buffer.data(), wanted, 0);
    if (count <= 0) break;
    ahead.append(buffer.data(), static_cast<size_t>(count));
    // The rate counts from the first byte, not from the wait for it.
    if (taken == 0) start = Clock::now();
    taken += static_cast<size_t>(count);
    received += static_cast<size_t>(count);
    if (bytesPerSecond > 0) {
      // At 8000 bytes a second a read takes at most 1000 bytes, and with 1000 taken the thread
      // sleeps until 125 ms after start. Reckoning from the total keeps small delays from adding
      // up.
      std::this_thread::sleep_until(std::min<Clock::time_point>(
          deadline,
          start + std::chrono::duration_cast<Clock::duration>(taken * std::chrono::microseconds(1s) / bytesPerSecond)));
      // Past its time it would take what has come at once.
      if (Clock::now() >= deadline) break;
    }
  }
  const size_t whole = WholeAnswer(ahead);
  // Bytes of an unfinished answer are handed over too, not kept. A moved-from string has
  // unspecified content, so the erase below still empties it.
  std::string answer = whole == 0 ? std::move(ahead) : ahead.substr(0, whole);
  ahead.erase(0, whole == 0 ? ahead.size() : whole);
  return answer;
}

bool RawConnection::IsCut(std::chrono::milliseconds within) const {
  const Clock::time_point deadline = Clock::now() + within;
  std::array<char, 4096> buffer{};
  while (AwaitReadable(descriptor, deadline)) {
    if (recv(descriptor, buffer.data(), buffer.size(), 0) <= 0) return true;
  }
  return false;
}

void RawConnection::StopReceiving() const {
  // The shutdown wakes a thread waiting in poll, and the flag, set before it, ends the loop even
  // while queued bytes could still be read. The descriptor stays open for the destructor to close.
  stopped = true;
  shutdown(descriptor, SHUT_RDWR);
}

namespace {

// Of a socket's line of /proc/net/tcp, "address:port" in hexadecimal.
int PortOf(const std::string& address) { return std::stoi(address.substr(address.find(':') + 1), nullptr, 16); }

}  // namespace

bool RawConnection::IsReadBy(int port) const {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0) return false;
  const int ours = ntohs(local.sin_port);
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  bool acknowledged = false;
  bool read = false;
  // Both ends are on this machine, so the connection has two lines here, one from each side. The
  // queues are sending:receiving in hexadecimal: 00000000:0000001F on the server's line means 31
  // bytes it has yet to read. A line that is not found leaves its flag false.
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, from, to, state, queues;
    fields >> slot >> from >> to >> state >> queues;
    const size_t colon = queues.find(':');
    if (PortOf(from) == ours && PortOf(to) == port)
      acknowledged = std::stoul(queues.substr(0, colon), nullptr, 16) == 0;
    if (PortOf(from) == port && PortOf(to) == ours) read = std::stoul(queues.substr(colon + 1), nullptr, 16) == 0;
  }
  return acknowledged && read;
}

bool RawConnection::IsEstablished() const {
  tcp_info info{};
  socklen_t size = sizeof info;
  return getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_ESTABLISHED;
}

bool RawConnection::HasUnread() const {
  int unread = 0;
  // Counts what the kernel holds, not what a read has already moved into `ahead`.
  return ioctl(descriptor, FIONREAD, &unread) == 0 && unread > 0;
}

int StatusOf(std::string_view reply) {
  constexpr std::string_view kStart = "HTTP/1.1 ";
  int status = 0;
  // The size check matters because from_chars below reads three characters through raw pointers.
  if (!reply.starts_with(kStart) || reply.size() < kStart.size() + 3) return 0;
  std::from_chars(reply.data() + kStart.size(), reply.data() + kStart.size() + 3, status);
  return status;
}

std::set<std::string> PeersSentTo(int port) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  std::set<std::string> peers;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    const bool ours = std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port;
    if (ours && std::stoul(queues.substr(0, queues.find(':')), nullptr, 16) > 0) peers.insert(remote);
  }
  return peers;
}

}  // namespace backend::test
