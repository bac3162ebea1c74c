#include "backend/reception.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <array>
#include <boost/asio.hpp>
#include <cerrno>
#include <list>
#include <thread>

#include "backend/waiting_room.h"

namespace backend {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;

// Descriptors kept for the threads that serve requests, the database and the rest.
constexpr rlim_t kDescriptorsKept = 1024;
// When the process has no descriptor left to accept with, it tries again after this.
constexpr auto kPauseWhenFull = 100ms;

size_t MostWaiting() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 20;
  return limit.rlim_cur > 2 * kDescriptorsKept ? limit.rlim_cur - kDescriptorsKept : limit.rlim_cur / 2;
}

bool IsOutOfResources(const boost::system::error_code& error) {
  const int code = error.value();
  return error.category() == boost::system::system_category() &&
         (code == EMFILE || code == ENFILE || code == ENOBUFS || code == ENOMEM);
}

tcp::endpoint EndpointOf(asio::io_context& io, const std::string& host, int port) {
  tcp::resolver resolver(io);
  boost::system::error_code error;
  const auto found =
      resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error || found.empty()) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
  return found.begin()->endpoint();
}

}  // namespace

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

size_t EndOfHead(std::string_view received) {
  const size_t crlf = received.find("\r\n\r\n");
  const size_t lf = received.find("\n\n");
  return std::min(crlf == std::string_view::npos ? crlf : crlf + 4, lf == std::string_view::npos ? lf : lf + 2);
}

namespace {
class Visitor;
}  // namespace

struct Reception::Hall {
  Hall(const std::string& host, int port, Receiver receiver) : receiver(std::move(receiver)) {
    const tcp::endpoint endpoint = EndpointOf(io, host, port);
    boost::system::error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    // A socket of IPv6's "any" address takes IPv4 clients too.
    if (!error && endpoint.address().is_v6()) acceptor.set_option(asio::ip::v6_only(false), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, error.message()));
    boundPort = acceptor.local_endpoint().port();
    Accept();
    thread = std::thread([this] { io.run(); });
  }

  ~Hall() {
    io.stop();
    thread.join();
  }

  void Accept();
  void Welcome(tcp::socket socket);

  WaitingRoom room{kWaitsPerAddress};
  Receiver receiver;
  // The connections that wait, the longest waiting first.
  std::list<Visitor*> waiting;
  int boundPort = 0;
  // Declared after what the connections use, which they may still hold while it ends.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  std::thread thread;
};

namespace {

// A connection whose head has yet to come. The operations under way hold it.
class Visitor : public std::enable_shared_from_this<Visitor> {
 public:
  Visitor(Reception::Hall& hall, tcp::socket socket)
      : hall(hall),
        socket(std::move(socket)),
        timer(this->socket.get_executor()),
        seat(hall.room.Enter(WaitingRoom::AddressOf(this->socket.native_handle()))),
        place(hall.waiting.insert(hall.waiting.end(), this)) {}
  Visitor(const Visitor&) = delete;
  Visitor& operator=(const Visitor&) = delete;
  ~Visitor() { Leave(); }

  void Start() {
    const Reception::Clock::time_point now = Reception::Clock::now();
    deadline = now + Reception::kTimeToTransfer;
    WaitUntil(seat ? now + Reception::kTimeToBeginRequest : now + Reception::kWaitWithoutSeat);
    Read();
  }

  // Closes the connection, to make room for a newer one.
  void Evict() {
    Leave();
    Close();
  }

 private:
  void Leave() {
    if (place == hall.waiting.end()) return;
    hall.waiting.erase(place);
    place = hall.waiting.end();
  }

  void Close() {
    done = true;
    timer.cancel();
    boost::system::error_code ignored;
    socket.close(ignored);
  }

  void WaitUntil(Reception::Clock::time_point time) {
    timer.expires_at(time);
    timer.async_wait([self = shared_from_this()](boost::system::error_code error) {
      if (!error) self->TimeUp();
    });
  }

  void Read() {
    socket.async_read_some(asio::buffer(chunk),
                           [self = shared_from_this()](boost::system::error_code error, size_t size) {
                             if (self->done) return;
                             // Closed or reset: there is nobody to answer.
                             if (error) return self->Evict();
                             self->Received({self->chunk.data(), size});
                           });
  }

  void Received(std::string_view bytes) {
    const bool first = received.empty();
    // The blank line may straddle two reads.
    const size_t from = received.size() - std::min<size_t>(received.size(), 3);
    received.append(bytes);
    if (EndOfHead(std::string_view(received).substr(from)) != std::string::npos ||
        received.size() > Reception::kMaxHeadBytes)
      return HandOn(deadline);
    if (first && seat) WaitUntil(deadline);
    Read();
  }

  // A client that sent nothing has nothing to be told. One that began is told why, further on.
  void TimeUp() {
    if (received.empty()) return Evict();
    HandOn(Reception::Clock::now());
  }

  void HandOn(Reception::Clock::time_point rest) {
    Leave();
    done = true;
    timer.cancel();
    boost::system::error_code error;
    const int descriptor = socket.release(error);
    if (error) return;
    hall.receiver({.socket = descriptor, .received = std::move(received), .deadline = rest});
  }

  Reception::Hall& hall;
  tcp::socket socket;
  asio::steady_timer timer;
  WaitingRoom::Seat seat;
  std::string received;
  std::array<char, 4096> chunk{};
  Reception::Clock::time_point deadline;
  bool done = false;
  std::list<Visitor*>::iterator place;
};

}  // namespace

void Reception::Hall::Accept() {
  acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (IsOutOfResources(error)) {
      // The connection waits in the backlog until a descriptor is free.
      pause.expires_after(kPauseWhenFull);
      pause.async_wait([this](boost::system::error_code error) {
        if (!error) Accept();
      });
      return;
    }
    // Otherwise the client may have given up before it was accepted.
    if (!error) Welcome(std::move(socket));
    Accept();
  });
}

void Reception::Hall::Welcome(tcp::socket socket) {
  // So that the process keeps descriptors to serve with. The newest is most likely a client that means to send.
  if (waiting.size() >= MostWaiting()) waiting.front()->Evict();
  boost::system::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  std::make_shared<Visitor>(*this, std::move(socket))->Start();
}

Reception::Reception(const std::string& host, int port, Receiver receiver)
    : hall(std::make_unique<Hall>(host, port, std::move(receiver))) {}

Reception::~Reception() = default;

int Reception::Port() const { return hall->boundPort; }

}  // namespace backend
