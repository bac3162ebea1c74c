#include "backend/front/reception.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <boost/asio.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "backend/base/refusal.h"
#include "backend/front/connection_policy.h"
#include "backend/front/handler_pool.h"
#include "backend/front/request_framing.h"
#include "backend/front/request_parser.h"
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

bool AsksToContinue(const HttpRequest& request) {
  const auto isContinue = [](std::string_view item) {
    return std::ranges::equal(item, std::string_view("100-continue"),
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
  };
  return std::ranges::any_of(HeaderItems(request.headers, "Expect"), isContinue);
}

HttpResponse RefusalOf(Status status, const std::string& reason) { return Refusal(status, reason).Response(); }

// Most answers fit in a socket's buffer whole. Those are sent by the thread that made them, so that the reception's
// thread, which every connection shares, has that much less to do.
constexpr size_t kSentAtOnce = 64 << 10;

// The status line and the headers of an answer, as they go out.
std::string WireHeadOf(const HttpResponse& reply) {
  http::response_header<> head;
  head.version(11);
  head.result(static_cast<unsigned>(reply.status));
  head.set(http::field::content_type, reply.contentType);
  head.set(http::field::connection, "close");
  for (const auto& [name, value] : reply.headers) head.set(name, value);
  head.set(http::field::content_length, std::to_string(reply.body.size()));
  std::ostringstream text;
  text << head;
  return std::move(text).str();
}

// As much of the two as the socket takes without waiting.
size_t SendNow(int descriptor, std::string_view head, std::string_view body) {
  std::array<iovec, 2> pieces{iovec{const_cast<char*>(head.data()), head.size()},
                              iovec{const_cast<char*>(body.data()), body.size()}};
  msghdr message{};
  message.msg_iov = pieces.data();
  message.msg_iovlen = body.empty() ? 1 : 2;
  const ssize_t sent = sendmsg(descriptor, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
  return sent > 0 ? static_cast<size_t>(sent) : 0;
}

class Caller;

}  // namespace

std::optional<std::string> SocketPathOf(std::string_view host) {
  constexpr std::string_view kPrefix = "unix:";
  if (!host.starts_with(kPrefix)) return std::nullopt;
  return std::string(host.substr(kPrefix.size()));
}

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

struct Reception::Hall {
  Hall(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served);
  Hall(const Hall&) = delete;
  Hall& operator=(const Hall&) = delete;
  ~Hall();

  void Accept();
  void Welcome(Stream::socket socket);
  // Counts a connection's end, which counts down to the reception's own while it stops.
  void Ended();

  // Of the answers built and not yet taken: whether one of that size is within the bounds. It is counted either way.
  bool HoldAnswer(const std::string& group, size_t bytes);
  void ReleaseAnswer(const std::string& group, size_t bytes);

  // The requests of one client's address group take turns for the handlers, a few at once, and none while the
  // group's answers that wait to be taken are past their bound.
  void TakeTurn(const std::string& group, const std::shared_ptr<Caller>& caller);
  void EndTurn(const std::string& group);
  // With the lock held.
  void NextTurns(const std::string& group);

  ClientAddresses addresses;
  Handler handler;
  Served served;
  WaitingRoom room{kSeatsPerAddress};
  // Over all that follows, which the connections share across the reception's threads.
  std::mutex mutex;
  // The connections that wait on their clients, the longest waiting first.
  std::list<Caller*> waiting;
  std::map<std::string, size_t, std::less<>> answerBytesOf;
  size_t answerBytes = 0;
  struct Turns {
    size_t taken = 0;
    std::deque<std::weak_ptr<Caller>> waiting;
  };
  std::map<std::string, Turns, std::less<>> turnsOf;
  size_t live = 0;
  bool stopping = false;
  std::promise<void> stopped;
  int boundPort = 0;
  // Of a socket of the file system, removed at the end.
  std::optional<std::string> socketPath;
  // Declared after what the connections use, which their pending operations may still hold while it ends.
  asio::io_context io;
  // Keeps the thread running while requests are with the handlers, with nothing else under way.
  asio::executor_work_guard<asio::io_context::executor_type> working{io.get_executor()};
  asio::basic_socket_acceptor<Stream> acceptor{asio::make_strand(io)};
  asio::steady_timer pause{acceptor.get_executor()};
  std::vector<std::thread> threads;
  // First to end, while the rest is there for the jobs that it finishes.
  HandlerPool pool{kHandlerThreads, kQueuedRequests};
};

namespace {

// One connection and its request, from its acceptance to its close. The operations under way hold it.
class Caller : public std::enable_shared_from_this<Caller> {
 public:
  enum class Phase { Head, Body, Turn, Handled, Answer, Discarding, Closed };

  Caller(Reception::Hall& hall, Stream::socket socket)
      : hall(hall),
        socket(std::move(socket)),
        descriptor(this->socket.native_handle()),
        timer(this->socket.get_executor()),
        peer(PeerAddressOf(this->socket.native_handle())),
        group(AddressGroup(peer)),
        accepted(Clock::now()) {
    const std::scoped_lock lock(hall.mutex);
    ++hall.live;
  }
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;
  ~Caller() {
    Close();
    hall.Ended();
  }

  Phase Now() const { return phase; }
  const std::string& ClientGroup() const { return clientGroup; }

  // Joins the connections that wait on their clients at once, before the next one is accepted and counts them.
  void Arrive() { Wait(); }

  void Start() {
    Wait();
    seat = hall.room.Enter(group);
    if (!seat) seatless = accepted + kWaitWithoutSeat;
    deadline = accepted + kTimeToBeginRequest;
    Arm();
    Read();
  }

  // Closes the connection, to make room for a newer one, or as the reception stops.
  void Evict() { Close(); }

 private:
  // Joins the connections that wait on their clients, as the newest.
  void Wait() {
    const std::scoped_lock lock(hall.mutex);
    if (!place) place = hall.waiting.insert(hall.waiting.end(), this);
  }

  void StopWaiting() {
    const std::scoped_lock lock(hall.mutex);
    LeaveWaiting();
  }

 public:
  // With the hall's lock held.
  void LeaveWaiting() {
    if (!place) return;
    hall.waiting.erase(*place);
    place.reset();
  }

  // Runs a member on the connection's own strand, if the connection is still there.
  template <class Member>
  static void Post(const std::weak_ptr<Caller>& caller, Member member) {
    if (std::shared_ptr<Caller> held = caller.lock())
      asio::post(held->socket.get_executor(), [held, member] { (held.get()->*member)(); });
  }

  // A turn at the handlers has come, if it is still wanted.
  void TakeTurn() {
    if (phase == Phase::Turn) return Hand();
    hall.EndTurn(clientGroup);
  }

  void EvictIfUnasked() {
    if (phase == Phase::Head) Evict();
  }

 private:
  void Close() {
    if (phase == Phase::Closed) return;
    phase = Phase::Closed;
    StopWaiting();
    seat = {};
    boost::system::error_code ignored;
    timer.cancel();
    socket.close(ignored);
    LetAnswerGo();
    Log();
  }

  // The timer goes off at the first of the deadline, the end of a wait without a seat and the next check of the rate.
  void Arm() {
    timer.expires_at(std::min({deadline, seatless, rateCheck}));
    timer.async_wait([self = shared_from_this(), armed = ++timings](boost::system::error_code error) {
      if (!error && armed == self->timings && self->phase != Phase::Closed) self->TimeUp();
    });
  }

  void Disarm() {
    deadline = seatless = rateCheck = Clock::time_point::max();
    ++timings;
    timer.cancel();
  }

  void TimeUp() {
    const Clock::time_point now = Clock::now();
    if (now >= std::min(deadline, seatless)) return Expired();
    if (now >= rateCheck) {
      if (moved < kLeastBytesPerSecond) return Expired();
      moved = 0;
      rateCheck = now + std::chrono::seconds(1);
    }
    Arm();
  }

  // A client that sent nothing has nothing to be told. One that began is told why, if it will listen.
  void Expired() {
    if (phase == Phase::Head && received)
      return Refuse(RefusalOf(Status::BadRequest, "The request took too long to arrive"));
    if (phase == Phase::Body) return Refuse(RefusalOf(Status::BadRequest, "The body took too long to arrive"));
    if (phase == Phase::Turn)
      return Refuse(RefusalOf(Status::Exhausted, "Too many requests of this address are under way at once"));
    Close();
  }

  void StartRate(Clock::time_point now) {
    moved = 0;
    rateCheck = now + kTimeBeforeLeastRate;
  }

  void Read() {
    if (reading) return;
    reading = true;
    socket.async_read_some(asio::buffer(chunk),
                           [self = shared_from_this()](boost::system::error_code error, size_t size) {
                             self->reading = false;
                             self->Received(error, {self->chunk.data(), size});
                           });
  }

  void Received(boost::system::error_code error, std::string_view bytes) {
    if (phase == Phase::Closed) return;
    moved += bytes.size();
    if (phase == Phase::Answer || phase == Phase::Discarding) {
      discarded += bytes.size();
      if (!error && discarded <= kMostDiscarded) return Read();
      if (phase == Phase::Discarding) Close();
      return;
    }
    // Closed or reset: there is nobody to answer.
    if (error) return Close();
    if (!received) {
      received = true;
      if (seat) deadline = accepted + kTimeForRequest;
      StartRate(Clock::now());
      Arm();
    }
    unparsed.append(bytes);
    Parse();
  }

  void Parse() {
    while (!unparsed.empty()) {
      boost::beast::error_code error;
      const size_t used = parser.put(asio::buffer(unparsed), error);
      if (phase == Phase::Head) head.append(unparsed, 0, used);
      unparsed.erase(0, used);
      if (error == http::error::need_more) break;
      if (error) return Refuse(RequestParser::RefusalOf(error, head + unparsed));
      if (phase == Phase::Head && parser.is_header_done() && !HeadArrived()) return;
      if (parser.is_done()) return Arrived();
      if (used == 0) break;
    }
    if (phase == Phase::Head && HasBareLineFeed(unparsed))
      return Refuse(RefusalOf(Status::BadRequest, "A line of the head does not end with CR LF"));
    Read();
  }

  // False if the head is refused.
  bool HeadArrived() {
    phase = Phase::Body;
    headAt = Clock::now();
    HttpRequest& request = parser.Request();
    try {
      CheckHeadLines(head);
      CheckFraming(request.headers);
      std::optional<std::string> target = OriginFormOf(request.target);
      if (!target) throw Refusal("The request's target is neither a path nor an address");
      request.target = std::move(*target);
    } catch (const Refusal& refusal) {
      Refuse(refusal.Response());
      return false;
    }
    request.clientAddress = hall.addresses.Of(peer, request.headers);
    clientGroup = AddressGroup(request.clientAddress);
    head.clear();
    head.shrink_to_fit();
    parser.eager(true);
    if (!parser.is_done()) {
      // Asked before the client sends a body that it announced, so that one which cannot be taken is not invited.
      // Nothing has been written yet, so the few bytes go at once.
      boost::system::error_code ignored;
      if (AsksToContinue(request)) asio::write(socket, asio::buffer(kContinue), ignored);
      StartRate(*headAt);
      Arm();
    }
    return true;
  }

  // The whole request has come: it waits, if it must, for its turn at the handlers. It waits on the server, not on
  // its client, so it needs no seat.
  void Arrived() {
    phase = Phase::Turn;
    seat = {};
    Disarm();
    deadline = Clock::now() + kTimeForTurn;
    Arm();
    hall.TakeTurn(clientGroup, shared_from_this());
  }

  // Its turn has come: a thread of the pool handles it, unless the pool's queue has no room for its address group.
 public:
  void Hand() {
    phase = Phase::Handled;
    StopWaiting();
    Disarm();
    auto self = shared_from_this();
    // The connection is handed on whole, so that it ends on the reception's thread and never on the pool's.
    hall.pool.Add(
        clientGroup, [self]() mutable { self->Handle(std::move(self)); },
        [self] { asio::post(self->socket.get_executor(), [self] { self->Busy(); }); });
  }

 private:
  // On a thread of the pool, while the reception leaves the connection alone.
  void Handle(std::shared_ptr<Caller> self) {
    HttpRequest& request = parser.Request();
    HttpResponse response;
    try {
      if (request.Header("Content-Type").starts_with("multipart/form-data"))
        throw Refusal("Multipart bodies are not accepted");
      request.body = DecodedBody(request.headers, std::move(request.body));
      response = hall.handler(request);
    } catch (const Refusal& refusal) {
      response = refusal.Response();
    } catch (const std::exception&) {
      response = RefusalOf(Status::Internal, "The request could not be served");
    }
    request.body = std::string();
    std::string head = WireHeadOf(response);
    const std::string_view body = BodyToSend(response);
    const size_t sent = head.size() + body.size() <= kSentAtOnce ? SendNow(descriptor, head, body) : 0;
    const auto strand = socket.get_executor();
    asio::post(strand,
               [self = std::move(self), response = std::move(response), head = std::move(head), sent]() mutable {
                 if (self->phase == Phase::Handled) self->Answer(std::move(response), std::move(head), sent);
                 self->hall.EndTurn(self->clientGroup);
               });
  }

  // Refused for want of room in the pool's queue.
  void Busy() {
    if (phase == Phase::Handled) {
      HttpResponse busy = RefusalOf(Status::Unavailable, "The server has too many requests at once");
      busy.headers.emplace_back("Retry-After", "1");
      Refuse(std::move(busy));
    }
    hall.EndTurn(clientGroup);
  }

  void Refuse(HttpResponse response) {
    if (!headAt) headAt = Clock::now();
    std::string head = WireHeadOf(response);
    Answer(std::move(response), std::move(head), 0);
  }

  // An answer to HEAD says how long its body is without sending it.
  std::string_view BodyToSend(const HttpResponse& response) const {
    return parser.Request().method == "HEAD" ? std::string_view() : std::string_view(response.body);
  }

  // Writes what is left of the answer after the bytes already sent.
  void Answer(HttpResponse response, std::string head, size_t alreadySent) {
    phase = Phase::Answer;
    reply = std::move(response);
    wireHead = std::move(head);
    wireBody = BodyToSend(*reply);
    sent = alreadySent;
    moved += alreadySent;
    Wait();
    const Clock::time_point now = Clock::now();
    heldAnswer = reply->body.size();
    const bool withinBounds = hall.HoldAnswer(clientGroup, heldAnswer);
    if (!seat && withinBounds) seat = hall.room.Enter(group);
    deadline = now + kTimeForAnswer;
    seatless = seat && withinBounds ? Clock::time_point::max() : now + kWaitWithoutSeat;
    StartRate(now);
    Arm();
    if (sent == wireHead.size() + wireBody.size()) return Sent();
    Write();
    // Reading on drains what the client still sends, so that closing does not reset the connection under the answer.
    if (!IsWhole()) Read();
  }

  // Whether all of the request has been read, and nothing after it.
  bool IsWhole() const { return parser.is_done() && unparsed.empty() && !reading; }

  void Write() {
    asio::const_buffer head = asio::buffer(wireHead);
    asio::const_buffer body = asio::buffer(wireBody.data(), wireBody.size());
    if (sent < head.size()) {
      head += sent;
    } else {
      head = {};
      body += sent - wireHead.size();
    }
    socket.async_write_some(std::array{head, body},
                            [self = shared_from_this()](boost::system::error_code error, size_t size) {
                              if (self->phase != Phase::Answer) return;
                              self->moved += size;
                              self->sent += size;
                              if (error) return self->Close();
                              if (self->sent < self->wireHead.size() + self->wireBody.size()) return self->Write();
                              self->Sent();
                            });
  }

  void Sent() {
    LetAnswerGo();
    Log();
    // Closing sends the end of the answer at once, and there is nothing more to read.
    if (IsWhole()) return Close();
    boost::system::error_code ignored;
    socket.shutdown(Stream::socket::shutdown_send, ignored);
    phase = Phase::Discarding;
    Disarm();
    deadline = Clock::now() + kTimeToDiscard;
    Arm();
    Read();
  }

  void LetAnswerGo() {
    wireBody = {};
    if (heldAnswer == 0 && !reply) return;
    hall.ReleaseAnswer(clientGroup, heldAnswer);
    heldAnswer = 0;
    // Only a refusal's reason is wanted further, for the log.
    if (reply && reply->status < 400) reply->body = std::string();
  }

  // Hands the request log its line, on a thread of the pool.
  void Log() {
    if (!reply || logged || !hall.served) return;
    logged = true;
    HttpRequest request = std::move(parser.Request());
    request.body = std::string();
    HttpResponse answer = std::move(*reply);
    if (answer.status < 400) answer.body = std::string();
    const Clock::duration took = Clock::now() - headAt.value_or(accepted);
    hall.served(request, answer, took);
  }

  Reception::Hall& hall;
  Stream::socket socket;
  const int descriptor;
  asio::steady_timer timer;
  std::string peer;
  // Of the peer, for the seats; of the client that it serves, for the turns and the answers' bounds.
  std::string group;
  std::string clientGroup = group;
  Phase phase = Phase::Head;
  WaitingRoom::Seat seat;
  std::optional<std::list<Caller*>::iterator> place;

  Clock::time_point accepted;
  std::optional<Clock::time_point> headAt;
  Clock::time_point deadline = Clock::time_point::max();
  Clock::time_point seatless = Clock::time_point::max();
  Clock::time_point rateCheck = Clock::time_point::max();
  std::uint64_t timings = 0;
  size_t moved = 0;

  RequestParser parser;
  std::array<char, 4096> chunk{};
  bool reading = false;
  bool received = false;
  std::string head;
  std::string unparsed;
  size_t discarded = 0;

  std::optional<HttpResponse> reply;
  size_t heldAnswer = 0;
  bool logged = false;
  std::string wireHead;
  std::string_view wireBody;
  size_t sent = 0;
};

}  // namespace

Reception::Hall::Hall(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served)
    : addresses(std::move(addresses)), handler(std::move(handler)), served(std::move(served)) {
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
  for (size_t n = 0; n < kReceptionThreads; ++n) threads.emplace_back([this] { io.run(); });
}

Reception::Hall::~Hall() {
  asio::post(acceptor.get_executor(), [this] {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    pause.cancel();
    const std::scoped_lock lock(mutex);
    stopping = true;
    // Those that have yet to send a whole request; the others are answered first.
    for (Caller* caller : waiting) Caller::Post(caller->weak_from_this(), &Caller::EvictIfUnasked);
    ++live;
    asio::post(io, [this] { Ended(); });
  });
  stopped.get_future().wait();
  io.stop();
  for (std::thread& thread : threads) thread.join();
  if (socketPath) {
    std::error_code ignored;
    std::filesystem::remove(*socketPath, ignored);
  }
}

void Reception::Hall::Ended() {
  const std::scoped_lock lock(mutex);
  if (--live == 0 && stopping) {
    stopping = false;
    stopped.set_value();
  }
}

bool Reception::Hall::HoldAnswer(const std::string& group, size_t bytes) {
  const std::scoped_lock lock(mutex);
  size_t& ofGroup = answerBytesOf[group];
  ofGroup += bytes;
  answerBytes += bytes;
  return ofGroup <= kAnswerBytesPerAddress && answerBytes <= kAnswerBytesInAll;
}

void Reception::Hall::ReleaseAnswer(const std::string& group, size_t bytes) {
  const std::scoped_lock lock(mutex);
  const auto found = answerBytesOf.find(group);
  if (found == answerBytesOf.end()) return;
  found->second -= bytes;
  answerBytes -= bytes;
  if (found->second == 0) answerBytesOf.erase(found);
  NextTurns(group);
}

void Reception::Hall::TakeTurn(const std::string& group, const std::shared_ptr<Caller>& caller) {
  const std::scoped_lock lock(mutex);
  turnsOf[group].waiting.push_back(caller);
  NextTurns(group);
}

void Reception::Hall::EndTurn(const std::string& group) {
  const std::scoped_lock lock(mutex);
  --turnsOf[group].taken;
  NextTurns(group);
}

void Reception::Hall::NextTurns(const std::string& group) {
  const auto found = turnsOf.find(group);
  if (found == turnsOf.end()) return;
  Turns& turns = found->second;
  const auto answersWaiting = answerBytesOf.find(group);
  const bool answersTaken = answersWaiting == answerBytesOf.end() || answersWaiting->second < kAnswerBytesPerAddress;
  // Each turn is taken on its connection's own strand, which gives it back if it is no longer wanted.
  while (answersTaken && turns.taken < kHandlersPerAddress && !turns.waiting.empty()) {
    ++turns.taken;
    Caller::Post(turns.waiting.front(), &Caller::TakeTurn);
    turns.waiting.pop_front();
  }
  if (turns.taken == 0 && turns.waiting.empty()) turnsOf.erase(found);
}

void Reception::Hall::Accept() {
  // Each connection has a strand of its own, on which all that it does runs.
  acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code error, Stream::socket socket) {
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

void Reception::Hall::Welcome(Stream::socket socket) {
  {
    // So that the process keeps descriptors to serve with. The newest is most likely a client that means to send.
    const std::scoped_lock lock(mutex);
    if (waiting.size() >= MostWaiting()) {
      Caller* oldest = waiting.front();
      oldest->LeaveWaiting();
      Caller::Post(oldest->weak_from_this(), &Caller::Evict);
    }
  }
  boost::system::error_code ignored;
  if (!socketPath) socket.set_option(tcp::no_delay(true), ignored);
  auto caller = std::make_shared<Caller>(*this, std::move(socket));
  caller->Arrive();
  Caller::Post(std::move(caller), &Caller::Start);
}

Reception::Reception(const std::string& host, int port, ClientAddresses addresses, Handler handler, Served served)
    : hall(std::make_unique<Hall>(host, port, std::move(addresses), std::move(handler), std::move(served))) {}

Reception::~Reception() = default;

int Reception::Port() const { return hall->boundPort; }

}  // namespace backend
