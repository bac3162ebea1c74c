#include "backend/front/reception.h"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/beast/http.hpp>
#include <cassert>
#include <cerrno>
#include <filesystem>
#include <future>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "backend/base/refusal.h"
#include "backend/base/serving_group.h"
#include "backend/front/connection_policy.h"
#include "backend/front/handler_pool.h"
#include "backend/front/request_framing.h"
#include "backend/front/request_parser.h"
#include "backend/front/turns_and_holds.h"
#include "backend/front/waiting_room.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
// TCP, or a socket of the file system.
using Stream = asio::generic::stream_protocol;
using Clock = Reception::Clock;
using namespace connection;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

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

Stream::endpoint EndpointOf(asio::io_context& io, const std::string& host, int port) {
  if (const std::optional<std::string> path = SocketPathOf(host)) return asio::local::stream_protocol::endpoint(*path);
  tcp::resolver resolver(io);
  boost::system::error_code error;
  const auto found =
      resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error || found.empty()) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
  return found.begin()->endpoint();
}

// A socket file that nothing listens on any more, left by a server that ended without removing it, is removed; one
// that something listens on is left alone, so that binding fails as it would for a port in use.
void RemoveStaleSocket(const std::string& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return;
  asio::io_context io;
  asio::local::stream_protocol::socket probe(io);
  boost::system::error_code error;
  probe.connect(asio::local::stream_protocol::endpoint(path), error);
  if (error == asio::error::connection_refused) std::filesystem::remove(path, error);
}

// The port of a TCP socket, 0 for a socket of the file system.
int PortOf(const Stream::endpoint& endpoint) {
  const sockaddr* address = endpoint.data();
  if (address->sa_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
  if (address->sa_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
  return 0;
}

// Of the bytes of a head that the parser has yet to take, which always follow a whole line: whether a line ends in a
// line feed alone. The parser would wait for a CR LF CR LF that such a client never sends.
bool HasBareLineFeed(std::string_view unparsed) {
  for (size_t at = unparsed.find('\n'); at != std::string_view::npos; at = unparsed.find('\n', at + 1)) {
    if (at == 0 || unparsed[at - 1] != '\r') return true;
  }
  return false;
}

// Drops the empty lines that come before a request line, as a client may send one after a body; whether the request
// has begun after them. A carriage return alone waits for what follows it.
bool BeginsAfterEmptyLines(std::string& unparsed) {
  size_t empty = 0;
  while (unparsed.compare(empty, 2, "\r\n") == 0) empty += 2;
  unparsed.erase(0, empty);
  return !unparsed.empty() && unparsed != "\r";
}

bool AsksToContinue(const HttpRequest& request) {
  const auto isContinue = [](std::string_view item) {
    return std::ranges::equal(item, std::string_view("100-continue"),
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
  };
  return std::ranges::any_of(HeaderItems(request.headers, "Expect"), isContinue);
}

HttpResponse RefusalOf(Status status, const std::string& reason) { return Refusal(status, reason).Response(); }

// The status line and the headers of an answer, as they go out. A kept connection is HTTP/1.0's only when it says so.
std::string WireHeadOf(const HttpResponse& reply, bool closing, int version) {
  http::response_header<> head;
  head.version(11);
  head.result(static_cast<unsigned>(reply.status));
  head.set(http::field::content_type, reply.contentType);
  if (closing) {
    head.set(http::field::connection, "close");
  } else if (version < 11) {
    head.set(http::field::connection, "keep-alive");
  }
  for (const auto& [name, value] : reply.headers) head.set(name, value);
  head.set(http::field::content_length, std::to_string(reply.body.size()));
  std::ostringstream text;
  text << head;
  return std::move(text).str();
}

// Whether the client asks for the connection to be kept for another request: HTTP/1.1 unless it says "close",
// HTTP/1.0 only if it says "keep-alive".
bool KeepsAlive(const HttpRequest& request, unsigned version) {
  const auto says = [&](std::string_view word) {
    return std::ranges::any_of(HeaderItems(request.headers, "Connection"), [&](std::string_view item) {
      return std::ranges::equal(item, word, [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
    });
  };
  return version >= 11 ? !says("close") : says("keep-alive");
}

// Of the bytes written to a socket, those that the kernel still holds: not yet acknowledged by the peer over TCP,
// not yet read by it on a socket of the file system.
size_t Unsent(int descriptor) {
  int queued = 0;
  return ioctl(descriptor, SIOCOUTQ, &queued) == 0 && queued > 0 ? static_cast<size_t>(queued) : 0;
}

// An answer that the kernel takes in one write, as it does on loopback or a local network; a larger one keeps its
// request in hand while it is written.
constexpr size_t kAnswerWrittenAtOnce = 64 << 10;

HttpResponse Busy() {
  HttpResponse busy = RefusalOf(Status::Unavailable, "The server has too many requests at once");
  busy.headers.emplace_back("Retry-After", "1");
  return busy;
}

HttpResponse GoingDown() { return RefusalOf(Status::Unavailable, "The server is stopping"); }

HttpResponse TooManyOfAddress() {
  return RefusalOf(Status::Exhausted, "Too many requests of this address are under way at once");
}

class Session;

}  // namespace

std::optional<std::string> SocketPathOf(std::string_view host) {
  constexpr std::string_view kPrefix = "unix:";
  if (!host.starts_with(kPrefix)) return std::nullopt;
  return std::string(host.substr(kPrefix.size()));
}

void RequireOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kLeastOpenFiles)
    return;
  throw std::runtime_error(fmt::format(
      "The limit of open files, {}, is too small to serve with: the server needs at least {}, for its own and for "
      "connections",
      limit.rlim_cur, kLeastOpenFiles));
}

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

struct Reception::Sessions {
  Sessions(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served,
           Faulted faulted);
  Sessions(const Sessions&) = delete;
  Sessions& operator=(const Sessions&) = delete;
  ~Sessions();

  void Accept();
  void Welcome(Stream::socket socket);
  // Counts a session's end, which counts down to the reception's own while it stops.
  void Ended();

  // What a session waits for: its client, before it has sent anything, while idle after an answer, or in the middle
  // of a request or an answer; or its turn. In the order that room is made from them.
  enum class Wait { Silent, Idle, ForTurn, OnClient };
  static constexpr size_t kWaits = 4;

  class Listing;
  using Lists = std::array<std::list<Listing*>, kWaits>;
  struct Crowd;
  // The crowd that holds the most connections first.
  struct Larger {
    bool operator()(const Crowd* one, const Crowd* other) const;
  };
  // The connections of one address group, which its sessions keep while they live; and of them those that wait, each
  // kind in the order listed.
  struct Crowd {
    Lists lists;
    size_t sessions = 0;
    std::set<const Crowd*, Larger>::iterator rank;
  };
  using Crowds = std::unordered_map<std::string, Crowd>;
  // With the lists' lock held: the crowd of a new session's group, which it keeps while it lives.
  Crowds::value_type& Join(const std::string& group);
  // As a session ends.
  void Part(Crowds::value_type& crowd);
  // With the lists' lock held, the connection that makes room for a newer one: of the address group that holds the
  // most connections, if it holds more than it has seats, otherwise of all, the oldest that has sent nothing, else
  // the idle one listed first, else the newest request that waits for its turn, else the oldest in the middle of a
  // request or an answer. So a crowd of one address makes room for others, its requests that wait on the server too,
  // and a crowd of many cannot keep a newcomer out, nor cost an address the connections that it keeps or uses.
  Listing* ToMakeRoom() const;
  // Of all connections listed, those that hold a descriptor while they wait.
  size_t Listed() const;

  // A session's place among the connections that wait, on their clients or for their turn, of all and of its address
  // group, which make room for newer ones when descriptors run short; the reception's stop closes those that wait on
  // their clients for a request and answers those that wait for their turn. Leaves its lists as it ends, or as it
  // makes room.
  class Listing {
   public:
    Listing(Sessions& sessions, const std::shared_ptr<Session>& session, Crowds::value_type& crowd, Wait wait);
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing();

    // With the lists' lock held, once.
    void Leave();

    Sessions& sessions;
    // None once it has left.
    std::list<Listing*>* list = nullptr;
    std::list<Listing*>::iterator place;
    // Its crowd's.
    std::list<Listing*>* ofCrowd = nullptr;
    std::list<Listing*>::iterator placeInCrowd;
    std::weak_ptr<Session> session;
  };

  bool Stopping() const { return stopping; }

  ClientAddresses addresses;
  Handler handler;
  Served served;
  Faulted faulted;
  WaitingRoom room{kSeatsPerAddress};
  TurnsAndHolds turns;

  // Over the lists and the count of sessions, which the sessions share across the reception's threads.
  std::mutex listed;
  Lists lists;
  Crowds crowds;
  std::set<const Crowd*, Larger> bySize;
  size_t live = 0;
  std::atomic<bool> stopping = false;
  std::promise<void> stopped;

  int boundPort = 0;
  // Of a socket of the file system, removed at the end.
  std::optional<std::string> socketPath;
  // A loop for each of the reception's threads, each connection on one of them, which it alone runs, so that it
  // needs no strand and its handlers meet no other thread's. Declared after what the sessions use, which their
  // pending operations may still hold while they end.
  struct Loop {
    asio::io_context io{1};
    // Makes the loop's own descriptors at once, so that a limit of open files that leaves too few for them stops the
    // server as it starts, rather than its first connection on that loop when descriptors may have run out.
    asio::steady_timer made{io};
    // Keeps the thread running while requests are with the handlers, with nothing else under way.
    asio::executor_work_guard<asio::io_context::executor_type> working{io.get_executor()};
  };
  std::vector<Loop> loops = std::vector<Loop>(kReceptionThreads);
  // Of the next connection.
  size_t nextLoop = 0;
  asio::io_context& io = loops.front().io;
  asio::basic_socket_acceptor<Stream> acceptor{io};
  asio::steady_timer pause{io};
  std::vector<std::thread> threads;
  // First to end, while the rest is there for the jobs that it finishes.
  HandlerPool pool{kHandlerThreads, kQueuedRequests};
};

namespace {

using Sessions = Reception::Sessions;
using asio::as_tuple;
using asio::use_awaitable;

// One connection, from its acceptance to its close: its requests one after another, each read, handed to a handler
// and answered in turn. Runs on one of the reception's loops; the pool hands each answer back to it, and nothing else
// touches its socket.
class Session : public std::enable_shared_from_this<Session> {
 public:
  enum class Phase { Idle, Head, Body };

  Session(Sessions& sessions, Stream::socket socket)
      : sessions(sessions),
        socket(std::move(socket)),
        timer(this->socket.get_executor()),
        wake(this->socket.get_executor()),
        peer(PeerAddressOf(this->socket.native_handle())),
        group(AddressGroup(peer)),
        accepted(Clock::now()) {
    const std::scoped_lock lock(sessions.listed);
    ++sessions.live;
    crowd = &sessions.Join(group);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    listing.reset();
    sessions.Part(*crowd);
    sessions.Ended();
  }

  // Joins the connections that wait on their clients at once, before the next one is accepted and counts them.
  void Arrive() { listing.emplace(sessions, shared_from_this(), *crowd, Sessions::Wait::Silent); }

  void Start() {
    asio::co_spawn(
        socket.get_executor(), [self = shared_from_this()] { return self->Run(); },
        [self = shared_from_this()](const std::exception_ptr& fault) {
          if (fault) self->Fail(fault);
        });
  }

  // Closes the connection, to make room for a newer one, or as the reception stops. On its loop.
  void Evict() {
    evicted = true;
    Interrupt();
  }

  Stream::socket::executor_type Executor() { return socket.get_executor(); }

  void EvictIfUnasked() {
    if (phase == Phase::Idle || (phase == Phase::Head && !received)) Evict();
  }

  // Wakes a request that waits for its turn, which then sees the reception stopping. On its loop.
  void CallOffTurn() { wake.cancel(); }

 private:
  enum class Read { Arrived, Refused, Gone };
  // What a client's progress is: the bytes received of its request, or those of its answer that it has taken.
  enum class Progress { Received, Taken };

  // The times that a phase gives its client, from the guard's making to its end, so that no phase goes without its own
  // nor keeps another's: its deadline, a sooner one while the connection has no seat, and a least rate. Once one is
  // up, what the session waits for is interrupted, and the phase sees it `Up`. A phase may move them as it learns more,
  // as a request does once its first byte comes.
  class Deadline {
   public:
    Deadline(Session& session, Clock::time_point until) : session(session), until(until) {
      // One phase at a time.
      assert(!session.deadline);
      session.deadline = this;
      session.Arm(until);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    // The timer is left to go off, and then finds no deadline, or the next phase's.
    ~Deadline() { session.deadline = nullptr; }

    bool Up() const { return up; }

    void MoveTo(Clock::time_point time) {
      until = time;
      session.Arm(Due());
    }

    void WithoutSeatUntil(Clock::time_point time) {
      seatless = time;
      session.Arm(Due());
    }

    // Checked after the grace, then each second over the last `seconds`.
    void HoldToRate(Progress measured, Clock::time_point now, Clock::duration grace = kTimeBeforeLeastRate,
                    size_t seconds = 1) {
      progress = measured;
      lookBack = seconds;
      marks.fill({now, session.ProgressOf(measured)});
      rateCheck = now + grace;
      session.Arm(Due());
    }

    Clock::time_point Due() const { return std::min({until, seatless, rateCheck}); }

    // When the timer goes off; false once the time is up.
    bool Check(Clock::time_point now) {
      if (now >= std::min(until, seatless)) return Expire();
      if (now >= rateCheck) {
        const size_t made = session.ProgressOf(progress);
        const Mark& since = marks[marks.size() - lookBack];
        const auto interval = std::chrono::duration_cast<std::chrono::milliseconds>(now - since.at);
        if ((made - std::min(made, since.progress)) * 1000 < kLeastBytesPerSecond * interval.count()) return Expire();
        std::shift_left(marks.begin(), marks.end(), 1);
        marks.back() = {now, made};
        rateCheck = now + 1s;
      }
      return true;
    }

   private:
    bool Expire() {
      up = true;
      return false;
    }

    Session& session;
    Clock::time_point until;
    Clock::time_point seatless = Clock::time_point::max();
    Clock::time_point rateCheck = Clock::time_point::max();
    // The progress at the rate's last checks, or at its start, the oldest first, and how many of them a check looks
    // back. A request's is what has come since the last. An answer's, when it is not to be taken at once, is what the
    // client has taken since the oldest: its kernel may take nothing for seconds while its reader empties a full
    // buffer, or while the server waits to send again after a segment went unacknowledged, and then take a burst.
    struct Mark {
      Clock::time_point at;
      size_t progress = 0;
    };
    Progress progress = Progress::Received;
    std::array<Mark, kSecondsOfAnswerRate> marks;
    size_t lookBack = 1;
    bool up = false;
  };

  asio::awaitable<void> Run() {
    seat = sessions.room.Enter(group);
    begun = accepted;
    while (true) {
      const Read read = co_await ReadRequest();
      // Nothing to answer.
      if (read == Read::Gone) co_return End(/*reset=*/false);
      if (read == Read::Arrived) co_await Handle();
      if (!reply) co_return End(/*reset=*/false);
      if (!co_await Deliver()) {
        End(/*reset=*/true);
        co_return;
      }
      if (!parser->is_done() || closing) break;
      BecomeIdle();
    }
    // Bytes that the client sent, or still sends, and the server did not read would reset the connection under the
    // answer.
    boost::system::error_code ignored;
    if (!evicted && (!parser->is_done() || !unparsed.empty() || socket.available(ignored) > 0)) co_await Discard();
    End(/*reset=*/false);
  }

  // Reads the next request, its head and its body. A refusal is answered from `reply`.
  asio::awaitable<Read> ReadRequest() {
    parser.emplace();
    head.clear();
    // Each request's time is its own, from its head's arrival, or from its refusal when it has none.
    headAt.reset();
    persistent = false;
    received = false;
    Deadline time(*this, begun + kTimeToBeginRequest);
    // A kept connection, which holds no seat, waits as long as a new one with a seat, and goes after those that have
    // sent nothing if descriptors run short; the proxy in front, all of whose connections are of one address, reuses
    // them at any moment.
    if (!seat && phase != Phase::Idle) time.WithoutSeatUntil(begun + kWaitWithoutSeat);
    if (BeginsAfterEmptyLines(unparsed)) Began(time);
    while (true) {
      if (received && !unparsed.empty()) {
        if (const std::optional<Read> read = co_await Parse(time)) co_return *read;
      }
      if (phase == Phase::Head && HasBareLineFeed(unparsed))
        co_return Refuse(RefusalOf(Status::BadRequest, "A line of the head does not end with CR LF"));
      if (time.Up() || evicted) co_return Expired();
      const auto [error, size] = co_await socket.async_read_some(asio::buffer(chunk), as_tuple(use_awaitable));
      if (time.Up() || evicted) co_return Expired();
      // Closed or reset: there is nobody to answer.
      if (error) co_return Read::Gone;
      moved += size;
      unparsed.append(chunk.data(), size);
      if (!received && BeginsAfterEmptyLines(unparsed)) Began(time);
    }
  }

  // The first byte of a request has come.
  void Began(Deadline& time) {
    received = true;
    listing.emplace(sessions, shared_from_this(), *crowd, Sessions::Wait::OnClient);
    if (phase == Phase::Idle) {
      seat = sessions.room.Enter(group);
      if (!seat) time.WithoutSeatUntil(Clock::now() + kWaitWithoutSeat);
    }
    phase = Phase::Head;
    if (seat) time.MoveTo(begun + kTimeForRequest);
    time.HoldToRate(Progress::Received, Clock::now());
  }

  // Nothing once more is wanted.
  asio::awaitable<std::optional<Read>> Parse(Deadline& time) {
    while (!unparsed.empty()) {
      boost::beast::error_code error;
      // The parser bounds only what it has yet to take of a head, so it is given no more than the rest of the bound
      // allows: a head that has not ended within it is past the bound, however its lines fall.
      const size_t given =
          phase == Phase::Head ? std::min(unparsed.size(), kMaxHeadBytes - head.size()) : unparsed.size();
      const size_t used = parser->put(asio::buffer(unparsed.data(), given), error);
      if (phase == Phase::Head) head.append(unparsed, 0, used);
      unparsed.erase(0, used);
      if (error == http::error::need_more && phase == Phase::Head && head.size() + given - used >= kMaxHeadBytes)
        error = http::error::header_limit;
      if (error == http::error::need_more) break;
      if (error) co_return Refuse(RequestParser::RefusalOf(error, head + unparsed));
      if (phase == Phase::Head && parser->is_header_done()) {
        if (std::optional<HttpResponse> refusal = co_await HeadArrived(time)) co_return Refuse(std::move(*refusal));
      } else if (phase == Phase::Body) {
        if (std::optional<HttpResponse> refusal = HoldRequest()) co_return Refuse(std::move(*refusal));
      }
      if (parser->is_done()) co_return Read::Arrived;
      if (used == 0) break;
    }
    co_return std::nullopt;
  }

  // A refusal, if the head is refused.
  asio::awaitable<std::optional<HttpResponse>> HeadArrived(Deadline& time) {
    phase = Phase::Body;
    headAt = Clock::now();
    HttpRequest& request = parser->Request();
    try {
      CheckHeadLines(head);
      CheckFraming(request.headers);
      CheckHost(request.headers, parser->Version());
      std::optional<std::string> target = OriginFormOf(request.target);
      if (!target) throw Refusal("The request's target is neither a path nor an address");
      request.target = std::move(*target);
    } catch (const Refusal& refusal) {
      co_return refusal.Response();
    }
    request.clientAddress = sessions.addresses.Of(peer, request.headers);
    clientGroup = AddressGroup(request.clientAddress);
    persistent = KeepsAlive(request, parser->Version());
    std::string().swap(head);
    requestBytes = TurnsAndHolds::Hold(sessions.turns, TurnsAndHolds::Kind::Requests, clientGroup);
    // The body's room in its group's bound is taken as it is announced, before the client is invited to send it.
    if (std::optional<HttpResponse> refusal = HoldRequest()) co_return refusal;
    parser->eager(true);
    if (!parser->is_done()) {
      time.HoldToRate(Progress::Received, *headAt);
      // Asked before the client sends a body that it announced, so that one which cannot be taken is not invited:
      // not past its group's bound, held already, nor past the room left in all.
      if (AsksToContinue(request) && parser->Version() >= 11) {
        const size_t announced = parser->content_length().value_or(0);
        if (sessions.turns.HeldInAll(TurnsAndHolds::Kind::Requests) + announced > kRequestBytesInAll) co_return Busy();
        co_await asio::async_write(socket, asio::buffer(kContinue), as_tuple(use_awaitable));
      }
    }
    co_return std::nullopt;
  }

  // A refusal if the request's body is past a bound. Its group's counts the body's announced length, and the bound of
  // all what the body holds as it comes, so that a crowd that announces bodies and sends little of them cannot keep
  // others' bodies out. A request without a body holds nothing.
  std::optional<HttpResponse> HoldRequest() {
    const std::string& body = parser->Request().body;
    const size_t holds = body.empty() ? 0 : body.capacity();
    switch (requestBytes.Resize(parser->content_length().value_or(holds), holds)) {
      case TurnsAndHolds::Bound::Within:
        return std::nullopt;
      case TurnsAndHolds::Bound::PastGroup:
        return TooManyOfAddress();
      case TurnsAndHolds::Bound::PastAll:
        return Busy();
    }
    return std::nullopt;
  }

  Read Refuse(HttpResponse response) {
    if (!headAt) headAt = Clock::now();
    GiveBackRequest();
    reply = std::move(response);
    return Read::Refused;
  }

  // The time for what was waited for is up. A client that sent nothing has nothing to be told; one that began is
  // told why, if it will listen.
  Read Expired() {
    if (evicted) return Read::Gone;
    if (phase == Phase::Head && received)
      return Refuse(RefusalOf(Status::BadRequest, "The request took too long to arrive"));
    if (phase == Phase::Body) return Refuse(RefusalOf(Status::BadRequest, "The body took too long to arrive"));
    return Read::Gone;
  }

  // The whole request has come: it waits, if it must, for its turn at the handlers, then for a thread of the pool.
  // It waits on the server, not on its client, so it needs no seat.
  asio::awaitable<void> Handle() {
    seat = {};
    listing.reset();
    const Clock::time_point arrived = Clock::now();
    turn = sessions.turns.WaitForTurn(clientGroup, [session = weak_from_this(), loop = socket.get_executor()] {
      asio::post(loop, [session] {
        if (const std::shared_ptr<Session> held = session.lock()) held->wake.cancel();
      });
    });
    if (!turn->Taken()) {
      // Listed before it looks, so that the reception, which sets this before it wakes those listed, misses none.
      listing.emplace(sessions, shared_from_this(), *crowd, Sessions::Wait::ForTurn);
      const Deadline time(*this, arrived + kTimeForTurn);
      while (!turn->Taken() && !time.Up() && !sessions.Stopping() && !evicted) co_await Sleep();
      listing.reset();
    }
    // Closed to make room, with nothing to tell; its turn, waited for or taken, goes back at once.
    if (evicted) {
      turn = {};
      co_return GiveBackRequest();
    }
    if (!turn->Taken()) {
      turn = {};
      reply = sessions.Stopping() ? GoingDown() : TooManyOfAddress();
      GiveBackRequest();
      co_return;
    }
    sessions.pool.Add(
        clientGroup, [self = shared_from_this()](HandlerPool::InHand& place) { self->Work(place); },
        // Perhaps on another session's loop, when this request makes room for that one.
        [self = shared_from_this()] {
          asio::post(self->Executor(), [self] {
            self->reply = Busy();
            self->wake.cancel();
          });
        });
    while (!reply) co_await Sleep();
    GiveBackRequest();
    // The turn is kept until Deliver holds the answer's bytes, so that the group's next turn is not handed out while
    // its bound does not count this answer.
  }

  // A request that is refused, or has been handled, frees its body and gives back its bytes at once, rather than
  // hold them while its answer is taken and its connection waits for the next.
  void GiveBackRequest() {
    std::string().swap(parser->Request().body);
    requestBytes = {};
  }

  // On a thread of the pool, while the session waits for it and leaves the request alone. The request keeps its place
  // among its group's in hand until a large answer has been written, so that a crowd's answers on their way count
  // too.
  void Work(HandlerPool::InHand& place) {
    HttpRequest& request = parser->Request();
    HttpResponse response;
    try {
      if (request.Header("Content-Type").starts_with("multipart/form-data"))
        throw Refusal("Multipart bodies are not accepted");
      request.body = DecodedBody(request.headers, std::move(request.body));
      const ServingGroup serving(clientGroup);
      response = sessions.handler(request);
    } catch (const Refusal& refusal) {
      response = refusal.Response();
    } catch (const std::exception&) {
      response = RefusalOf(Status::Internal, "The request could not be served");
    }
    std::string().swap(request.body);
    asio::post(socket.get_executor(),
               [self = shared_from_this(), response = std::move(response), place = std::move(place)]() mutable {
                 self->reply = std::move(response);
                 self->inHand = std::move(place);
                 self->wake.cancel();
               });
  }

  // Until woken, by a turn, an answer, a time up or an eviction.
  asio::awaitable<void> Sleep() {
    wake.expires_at(Clock::time_point::max());
    co_await wake.async_wait(as_tuple(use_awaitable));
  }

  // Writes the answer in `reply`, and waits for the client to take it; false if it was given up on.
  asio::awaitable<bool> Deliver() {
    const HttpResponse& answer = *reply;
    closing = !persistent || !parser->is_done() || sessions.Stopping();
    const std::string wireHead = WireHeadOf(answer, closing, parser->Version());
    const std::string_view wireBody =
        parser->Request().method == "HEAD" ? std::string_view() : std::string_view(answer.body);
    const size_t total = wireHead.size() + wireBody.size();
    TurnsAndHolds::Hold answerBytes(sessions.turns, TurnsAndHolds::Kind::Answers, clientGroup);
    const bool within = answerBytes.Resize(answer.body.size()) == TurnsAndHolds::Bound::Within;
    turn = {};
    if (!seat && within) seat = sessions.room.Enter(group);
    listing.emplace(sessions, shared_from_this(), *crowd, Sessions::Wait::OnClient);
    const Clock::time_point now = Clock::now();
    sent = 0;
    Deadline time(*this, now + kTimeForAnswer);
    // Without a seat, or past the bounds, an answer must be taken from the first moments on.
    if (seat && within) {
      time.HoldToRate(Progress::Taken, now, kTimeBeforeLeastRate, kSecondsOfAnswerRate);
    } else {
      time.HoldToRate(Progress::Taken, now, kWaitWithoutSeat);
    }
    // A small answer goes to the kernel at once, and its client may send its next request before this session looks
    // again: it must not find the last one still in hand.
    if (total <= kAnswerWrittenAtOnce) inHand = {};
    bool given = true;
    while (given && sent < total) {
      std::array<asio::const_buffer, 2> pieces{asio::buffer(wireHead), asio::buffer(wireBody)};
      if (sent < wireHead.size()) {
        pieces[0] += sent;
      } else {
        pieces[0] = {};
        pieces[1] += sent - wireHead.size();
      }
      const auto [error, size] = co_await socket.async_write_some(pieces, as_tuple(use_awaitable));
      sent += size;
      given = !error && !time.Up() && !evicted;
    }
    inHand = {};
    // The answer is the client's once it has taken it from the kernel, unless the rest of the request is discarded,
    // which the client may wait for before it reads. A client that keeps the connection mostly acknowledges the answer
    // with its next request, which is waited for too, so that the session reads it as it comes and not at the next
    // look; one that sent it before it read the answer is looked at only.
    bool watchReads = !closing;
    for (auto pause = 1ms; given && parser->is_done() && Unsent() > 0; pause = std::min(2 * pause, 50ms)) {
      wake.expires_after(pause);
      if (watchReads) {
        using namespace asio::experimental::awaitable_operators;
        const auto woken = co_await (wake.async_wait(as_tuple(use_awaitable)) ||
                                     socket.async_wait(Stream::socket::wait_read, as_tuple(use_awaitable)));
        watchReads = woken.index() == 0;
      } else {
        co_await wake.async_wait(as_tuple(use_awaitable));
      }
      given = !time.Up() && !evicted;
    }
    Log(!given, given ? total : sent - std::min(sent, Unsent()), total);
    co_return given;
  }

  size_t Unsent() { return ::backend::Unsent(socket.native_handle()); }

  // An idle connection waits on nobody's behalf: its seat goes back, and its next request takes one as it begins.
  void BecomeIdle() {
    phase = Phase::Idle;
    begun = Clock::now();
    seat = {};
    listing.emplace(sessions, shared_from_this(), *crowd, Sessions::Wait::Idle);
    // Listed before it looks, so that the reception, which sets this before it closes those listed, misses none.
    if (sessions.Stopping()) Evict();
  }

  // Reads what the client still sends, for a while, so that closing does not reset the connection under the answer.
  asio::awaitable<void> Discard() {
    boost::system::error_code ignored;
    socket.shutdown(Stream::socket::shutdown_send, ignored);
    const Deadline time(*this, Clock::now() + kTimeToDiscard);
    size_t discarded = unparsed.size();
    while (discarded <= kMostDiscarded && !time.Up() && !evicted) {
      const auto [error, size] = co_await socket.async_read_some(asio::buffer(chunk), as_tuple(use_awaitable));
      if (error) break;
      discarded += size;
    }
  }

  // What left Run unanswered, as a fault of the log callback or memory running out: whatever the session was doing is
  // given up, and the log says why.
  void Fail(const std::exception_ptr& fault) {
    std::string what = "unknown";
    try {
      std::rethrow_exception(fault);
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
    }
    // A log that fails too must not take the loop with it.
    try {
      if (sessions.faulted) sessions.faulted(fmt::format("A connection of {} failed and is closed: {}", peer, what));
    } catch (...) {
    }
    End(/*reset=*/true);
  }

  // A connection given up on is reset, so that the kernel drops what it still holds of the answer.
  void End(bool reset) {
    ended = true;
    listing.reset();
    seat = {};
    inHand = {};
    turn = {};
    requestBytes = {};
    timer.cancel();
    wake.cancel();
    boost::system::error_code ignored;
    if (reset) socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
  }

  // Ends what the session waits for, which then sees why.
  void Interrupt() {
    boost::system::error_code ignored;
    socket.cancel(ignored);
    wake.cancel();
  }

  // The timer goes off at the phase's first due time, or sooner: one set for an earlier time is left to go off, and
  // TimeUp sets it again for what is due then. Each request moves the times later, so that it seldom needs to be set
  // at all.
  void Arm(Clock::time_point due) {
    if (armedFor <= due) return;
    armedFor = due;
    timer.expires_at(due);
    timer.async_wait([self = shared_from_this()](boost::system::error_code error) {
      if (error || self->ended) return;
      self->armedFor = Clock::time_point::max();
      self->TimeUp();
    });
  }

  void TimeUp() {
    if (!deadline) return;
    if (deadline->Check(Clock::now())) return Arm(deadline->Due());
    Interrupt();
  }

  // Of an answer, what the client has taken; of a request, what it has sent.
  size_t ProgressOf(Progress progress) {
    if (progress == Progress::Received) return moved;
    return sent == 0 ? 0 : sent - std::min(sent, Unsent());
  }

  // Hands the request log its line, once for each answer.
  void Log(bool givenUp, size_t bytesTaken, size_t bytes) {
    HttpResponse answer = std::move(*reply);
    reply.reset();
    if (!sessions.served) return;
    HttpRequest request = std::move(parser->Request());
    std::string().swap(request.body);
    // Only a refusal's reason is wanted further.
    if (answer.status < 400) std::string().swap(answer.body);
    sessions.served(request, answer,
                    {.took = Clock::now() - headAt.value_or(accepted),
                     .givenUp = givenUp,
                     .bytesTaken = bytesTaken,
                     .bytes = bytes});
  }

  Sessions& sessions;
  Stream::socket socket;
  asio::steady_timer timer;
  // Woken by a turn, an answer or an interruption.
  asio::steady_timer wake;
  std::string peer;
  // Of the peer, for the seats; of the client that it serves, for the turns and the bounds.
  std::string group;
  std::string clientGroup = group;
  Phase phase = Phase::Head;
  WaitingRoom::Seat seat;
  HandlerPool::InHand inHand;
  // Of the request under way, from its arrival until its answer's bytes are held.
  TurnsAndHolds::Turn turn;
  // Of its group's connections, among which it is listed while it waits on its client.
  Sessions::Crowds::value_type* crowd = nullptr;
  std::optional<Sessions::Listing> listing;
  TurnsAndHolds::Hold requestBytes;

  Clock::time_point accepted;
  // When the connection began to wait for the request: its acceptance, or the end of the answer before.
  Clock::time_point begun;
  std::optional<Clock::time_point> headAt;
  // Of the phase under way, if it has one.
  Deadline* deadline = nullptr;
  // When the timer is set to go off, if it is.
  Clock::time_point armedFor = Clock::time_point::max();
  bool evicted = false;
  bool ended = false;
  // Bytes received in all, and of the answer under way those sent.
  size_t moved = 0;
  size_t sent = 0;

  std::optional<RequestParser> parser;
  std::array<char, 4096> chunk{};
  bool received = false;
  std::string head;
  // Read and not yet parsed, which may be the start of the next request.
  std::string unparsed;
  bool persistent = false;
  bool closing = false;
  std::optional<HttpResponse> reply;
};

}  // namespace

bool Reception::Sessions::Larger::operator()(const Crowd* one, const Crowd* other) const {
  return one->sessions != other->sessions ? one->sessions > other->sessions : std::less<>()(one, other);
}

Reception::Sessions::Crowds::value_type& Reception::Sessions::Join(const std::string& group) {
  Crowds::value_type& crowd = *crowds.try_emplace(group).first;
  Crowd& joined = crowd.second;
  // Out of the order while what orders it changes; its node is put back.
  auto node = joined.sessions == 0 ? decltype(bySize)::node_type() : bySize.extract(joined.rank);
  ++joined.sessions;
  joined.rank = node.empty() ? bySize.insert(&joined).first : bySize.insert(std::move(node)).position;
  return crowd;
}

void Reception::Sessions::Part(Crowds::value_type& crowd) {
  const std::scoped_lock lock(listed);
  Crowd& parted = crowd.second;
  auto node = bySize.extract(parted.rank);
  if (--parted.sessions == 0) {
    crowds.erase(crowds.find(crowd.first));
  } else {
    parted.rank = bySize.insert(std::move(node)).position;
  }
}

Reception::Sessions::Listing* Reception::Sessions::ToMakeRoom() const {
  const auto firstOf = [](const Lists& lists) -> Listing* {
    for (size_t wait = 0; wait < kWaits; ++wait) {
      const std::list<Listing*>& list = lists[wait];
      if (list.empty()) continue;
      // The last in line for its turn has the longest to wait.
      return static_cast<Wait>(wait) == Wait::ForTurn ? list.back() : list.front();
    }
    return nullptr;
  };
  if (!bySize.empty() && (*bySize.begin())->sessions > kSeatsPerAddress) {
    if (Listing* first = firstOf((*bySize.begin())->lists)) return first;
  }
  return firstOf(lists);
}

size_t Reception::Sessions::Listed() const {
  size_t listed = 0;
  for (const std::list<Listing*>& list : lists) listed += list.size();
  return listed;
}

Reception::Sessions::Listing::Listing(Sessions& sessions, const std::shared_ptr<Session>& session,
                                      Crowds::value_type& crowd, Wait wait)
    : sessions(sessions), session(session) {
  const std::scoped_lock lock(sessions.listed);
  list = &sessions.lists[static_cast<size_t>(wait)];
  place = list->insert(list->end(), this);
  ofCrowd = &crowd.second.lists[static_cast<size_t>(wait)];
  placeInCrowd = ofCrowd->insert(ofCrowd->end(), this);
}

Reception::Sessions::Listing::~Listing() {
  const std::scoped_lock lock(sessions.listed);
  if (list) Leave();
}

void Reception::Sessions::Listing::Leave() {
  list->erase(place);
  list = nullptr;
  ofCrowd->erase(placeInCrowd);
  ofCrowd = nullptr;
}

Reception::Sessions::Sessions(const std::string& host, int port, ClientAddresses addresses, Handler handler,
                              Served served, Faulted faulted)
    : addresses(std::move(addresses)),
      handler(std::move(handler)),
      served(std::move(served)),
      faulted(std::move(faulted)) {
  const Stream::endpoint endpoint = EndpointOf(io, host, port);
  const std::optional<std::string> path = SocketPathOf(host);
  if (path) RemoveStaleSocket(*path);
  boost::system::error_code error;
  acceptor.open(endpoint.protocol(), error);
  // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
  if (!error && !path) acceptor.set_option(asio::socket_base::reuse_address(true), error);
  // A socket of IPv6's "any" address takes IPv4 clients too.
  if (!error && endpoint.protocol().family() == AF_INET6) acceptor.set_option(asio::ip::v6_only(false), error);
  if (!error && path) {
    // Only the server's user and group may connect, from the moment the file is there; whoever connects is believed
    // when it names a client.
    const mode_t before = umask(0117);
    acceptor.bind(endpoint, error);
    umask(before);
    if (!error) socketPath = path;
  } else if (!error) {
    acceptor.bind(endpoint, error);
  }
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    const std::string where = path ? host : fmt::format("{}:{}", host, port);
    throw std::runtime_error(fmt::format("Cannot listen on {}: {}", where, error.message()));
  }
  boundPort = PortOf(acceptor.local_endpoint());
  Accept();
  for (Loop& loop : loops) threads.emplace_back([&loop] { loop.io.run(); });
}

Reception::Sessions::~Sessions() {
  asio::post(acceptor.get_executor(), [this] {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    pause.cancel();
    const std::scoped_lock lock(listed);
    stopping = true;
    // Those that are idle or have yet to send a request; the others are answered first, and those that wait for their
    // turn at once, rather than after it or its time.
    for (const Wait wait : {Wait::Silent, Wait::Idle, Wait::OnClient}) {
      for (const Listing* listing : lists[static_cast<size_t>(wait)]) {
        if (std::shared_ptr<Session> session = listing->session.lock())
          asio::post(session->Executor(), [session] { session->EvictIfUnasked(); });
      }
    }
    for (const Listing* listing : lists[static_cast<size_t>(Wait::ForTurn)]) {
      if (std::shared_ptr<Session> session = listing->session.lock())
        asio::post(session->Executor(), [session] { session->CallOffTurn(); });
    }
    ++live;
    asio::post(io, [this] { Ended(); });
  });
  stopped.get_future().wait();
  for (Loop& loop : loops) loop.io.stop();
  for (std::thread& thread : threads) thread.join();
  if (socketPath) {
    std::error_code ignored;
    std::filesystem::remove(*socketPath, ignored);
  }
}

void Reception::Sessions::Ended() {
  const std::scoped_lock lock(listed);
  if (--live == 0 && stopping) {
    stopping = false;
    stopped.set_value();
  }
}

void Reception::Sessions::Accept() {
  // The connections take the loops in turn, all but the first when there are more, which accepts them.
  const size_t serving = loops.size() > 1 ? loops.size() - 1 : 1;
  asio::io_context& next = loops[loops.size() - 1 - nextLoop++ % serving].io;
  acceptor.async_accept(next, [this](boost::system::error_code error, Stream::socket socket) {
    if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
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

void Reception::Sessions::Welcome(Stream::socket socket) {
  {
    // So that the process keeps descriptors to serve with. The newest is most likely a client that means to send.
    const std::scoped_lock lock(listed);
    if (Listed() >= MostWaiting()) {
      if (Listing* first = ToMakeRoom()) {
        first->Leave();
        if (std::shared_ptr<Session> session = first->session.lock())
          asio::post(session->Executor(), [session] { session->Evict(); });
      }
    }
  }
  boost::system::error_code ignored;
  if (!socketPath) socket.set_option(tcp::no_delay(true), ignored);
  auto session = std::make_shared<Session>(*this, std::move(socket));
  session->Arrive();
  asio::post(session->Executor(), [session] { session->Start(); });
}

Reception::Reception(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served,
                     Faulted faulted) {
  // Before any descriptor of the reception's own is made.
  RequireOpenFiles();
  sessions = std::make_unique<Sessions>(host, port, std::move(addresses), std::move(handler), std::move(served),
                                        std::move(faulted));
}

Reception::~Reception() = default;

int Reception::Port() const { return sessions->boundPort; }

}  // namespace backend
