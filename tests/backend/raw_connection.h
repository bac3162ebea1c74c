#pragma once

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <string_view>

namespace backend::test {

// A TCP connection to a loopback port that sends exactly the bytes it is given.
class RawConnection {
 public:
  // From an address of the loopback network, such as "127.0.0.3", with a receive buffer of that size if one is given,
  // as a client far away or slow would have. Throws std::runtime_error if it cannot connect.
  explicit RawConnection(int port, const char* from = "127.0.0.1", int receiveBuffer = 0);
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection();

  // False once the server has closed or reset the connection.
  bool Send(std::string_view bytes) const;
  // What arrives until the server closes the connection, or until the time is up.
  std::string Receive(std::chrono::milliseconds within) const;
  // What arrives until one whole answer has come (or an interim one, such as 100 Continue), until the server closes
  // the connection, or until the time is up. Bytes after that answer are left for the next call.
  std::string ReceiveAnswer(std::chrono::milliseconds within) const;
  // As ReceiveAnswer, taking no more than that many bytes a second.
  std::string ReceiveAnswerAt(size_t bytesPerSecond, std::chrono::milliseconds within) const;
  // Whether the server closes or resets the connection within that time.
  bool IsCut(std::chrono::milliseconds within) const;
  // Ends what another thread receives, within a slow reader's pause, as if the server had closed the connection.
  void StopReceiving() const;
  // Whether the server on that port has read all that this connection sent: its kernel has acknowledged every byte,
  // and none waits there for the server to read it.
  bool IsReadBy(int port) const;
  // The bytes taken so far by ReceiveAnswer and ReceiveAnswerAt, which another thread may ask while they receive.
  size_t Received() const { return received; }
  // Whether the kernel still has the connection established: not once the server has reset or closed it, though
  // bytes that came before may still wait to be read.
  bool IsEstablished() const;
  // Whether bytes have come that nothing has read yet: once they have, this stays so until they are read, even after
  // the server resets the connection.
  bool HasUnread() const;

 private:
  int descriptor = -1;
  // Read past the last answer.
  mutable std::string ahead;
  mutable std::atomic<bool> stopped = false;
  mutable std::atomic<size_t> received = 0;
};

// The clients of the server's sockets on that port that the kernel still holds bytes to send to, as "address:port" in
// the hexadecimal of /proc/net/tcp: established, or closed by the server and still sending.
std::set<std::string> PeersSentTo(int port);

// "HTTP/1.1 400 Bad Request..." gives 400; anything else 0.
int StatusOf(std::string_view reply);

}  // namespace backend::test
