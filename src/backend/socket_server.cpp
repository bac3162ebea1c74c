#include "backend/socket_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <limits>
#include <optional>

#include "backend/base/json.h"
#include "backend/base/refusal.h"
#include "backend/client_address.h"
#include "backend/client_stream.h"
#include "backend/reception.h"
#include "backend/request_framing.h"
#include "backend/router.h"
#include "backend/waiting_room.h"

namespace backend {
namespace {

using Routing = httplib::Server::HandlerResponse;
using Clock = std::chrono::steady_clock;

// A connection holds a thread for one request once its head has come, so this many clients can be slow to send
// their bodies or to take their answers before the others notice.
constexpr size_t kThreads = 128;
// Of those threads, how many may wait at once on the clients of one address.
constexpr int kWaitsPerAddress = 16;

// The connection that a thread serves. The HTTP library reads, answers and logs a request within one call on one
// thread, and gives its handlers the request only.
struct Connection {
  std::string peer;
  // The peer, or whom a trusted proxy names, once the headers are read.
  std::string client = peer;
  bool headerWithoutColon = false;
  Clock::time_point began = Clock::now();
};

thread_local Connection* serving = nullptr;

// A line that is no header would be dropped by the library without a word, and a proxy might read it otherwise.
bool HasHeaderWithoutColon(std::string_view received) {
  const size_t end = EndOfHead(received);
  if (end == std::string_view::npos) return false;
  std::string_view head = received.substr(0, end);
  head.remove_prefix(head.find('\n') + 1);  // The request line.
  for (size_t next = 0; (next = head.find('\n')) != std::string_view::npos; head.remove_prefix(next + 1)) {
    std::string_view line = head.substr(0, next);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty() && line.find(':') == std::string_view::npos) return true;
  }
  return false;
}

HttpRequest WithoutBody(const httplib::Request& request) {
  return {.method = request.method,
          .target = request.target,
          .headers = {request.headers.begin(), request.headers.end()},
          .clientAddress = serving ? serving->client : std::string()};
}

void Answer(httplib::Response& response, const HttpResponse& answer) {
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
  for (const auto& [name, value] : answer.headers) response.set_header(name, value);
}

// Counts the bytes as they come, since a chunked or compressed body does not announce its size.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  if (request.is_multipart_form_data()) throw Refusal("Multipart bodies are not accepted");
  std::string body;
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
  const bool whole =
      reader([&](const char* data, size_t size) { return body.append(data, size).size() <= kMaxBodyBytes; });
  if (whole) return body;
  const auto announced = request.get_header_value<std::uint64_t>("Content-Length");
  if (std::max<std::uint64_t>(announced, body.size()) > kMaxBodyBytes)
    throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
  throw Refusal("The body could not be read");
}

// A transfer coding does not say.
std::uint64_t AnnouncedBody(const httplib::Request& request) {
  if (request.has_header("Transfer-Encoding")) return std::numeric_limits<std::uint64_t>::max();
  return request.get_header_value<std::uint64_t>("Content-Length");
}

// What a request is refused for before any of its body is read, if anything.
std::optional<HttpResponse> RefusalOfHead(const HttpRequest& request) {
  try {
    if (serving && serving->headerWithoutColon) throw Refusal("A header line has no colon");
    CheckFraming(request.headers);
  } catch (const Refusal& refusal) {
    return refusal.Response();
  }
  return std::nullopt;
}

// The reason in a refusal's answer.
std::string CauseOf(const httplib::Response& response) {
  if (response.status < 400) return {};
  const Json answer = Json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  const Json* error = FindMember(answer, "error");
  const Json* message = error ? FindMember(*error, "message") : nullptr;
  return message && message->is_string() ? message->get<std::string>() : std::string();
}

// Its threads finish the requests under way, and those that wait for one, before it ends.
struct Threads : httplib::ThreadPool {
  Threads() : ThreadPool(kThreads) {}
  Threads(const Threads&) = delete;
  Threads& operator=(const Threads&) = delete;
  ~Threads() override { shutdown(); }
};

}  // namespace

struct SocketServer::Listener : httplib::Server {
  Listener(SocketServer::Handler handler, const std::string& host, int wantedPort, SocketOptions options)
      : handler(std::move(handler)),
        addresses(options.trustedProxies),
        onServed(std::move(options.onServed)),
        host(host) {
    Configure();
    Route();
    reception.emplace(host, wantedPort, [this](Reception::Arrival arrival) {
      pool.enqueue([this, arrival = std::move(arrival)]() mutable { Serve(std::move(arrival)); });
    });
    port = reception->Port();
  }

  void Configure() {
    set_payload_max_length(kMaxBodyBytes);
    set_error_handler([](const httplib::Request&, httplib::Response& response) {
      if (response.body.empty())
        Answer(response, Refusal(Status{response.status}, "The request could not be served").Response());
    });
    set_logger([this](const httplib::Request& request, const httplib::Response& response) {
      if (!onServed || !serving) return;
      onServed({.client = serving->client,
                .method = request.method,
                .path = request.target.substr(0, request.target.find('?')),
                .status = response.status,
                .duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - serving->began),
                .cause = CauseOf(response)});
    });
  }

  void Route() {
    // Asked before the client sends a body that it announced, so that one which cannot be taken is not invited.
    set_expect_100_continue_handler([](const httplib::Request& request, httplib::Response& response) {
      const std::optional<HttpResponse> refusal = RefusalOfHead(WithoutBody(request));
      if (!refusal) return 100;
      Answer(response, *refusal);
      return response.status;
    });
    // Called once the headers are in, before any of the body is read.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      const HttpRequest received = WithoutBody(request);
      if (const std::optional<HttpResponse> refusal = RefusalOfHead(received)) {
        Answer(response, *refusal);
        return Routing::Handled;
      }
      if (request.method == "POST") return Routing::Unhandled;
      Answer(response, handler(received));
      return Routing::Handled;
    });
    Post(".*",
         [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
           try {
             HttpRequest whole = WithoutBody(request);
             whole.body = ReadBody(request, reader);
             Answer(response, handler(whole));
           } catch (const Refusal& refusal) {
             Answer(response, refusal.Response());
           }
         });
  }

  void Serve(Reception::Arrival arrival) {
    Connection connection{.peer = PeerAddressOf(arrival.socket),
                          .headerWithoutColon = HasHeaderWithoutColon(arrival.received)};
    ClientStream stream(arrival.socket, room, std::move(arrival.received), arrival.deadline);
    serving = &connection;
    bool closedByClient = false;
    process_request(stream, /*close_connection=*/true, closedByClient, [&](httplib::Request& request) {
      connection.client = addresses.Of(connection.peer, {request.headers.begin(), request.headers.end()});
      stream.AllowBody(AnnouncedBody(request));
      // Either would let a short request multiply the cost of its answer.
      request.ranges.clear();
      request.headers.erase("Accept-Encoding");
    });
    serving = nullptr;
  }

  SocketServer::Handler handler;
  ClientAddresses addresses;
  std::function<void(const ServedRequest&)> onServed;
  WaitingRoom room{kWaitsPerAddress};
  std::string host;
  int port = 0;
  Threads pool;
  // Last, so that it stops handing on connections before the rest ends.
  std::optional<Reception> reception;
};

SocketServer::SocketServer(Router& router, const std::string& host, int port, SocketOptions options)
    : SocketServer([&router](const HttpRequest& request) { return router.Handle(request); }, host, port,
                   std::move(options)) {
  router.SetPublicUrl(Url());
}

SocketServer::SocketServer(Handler handler, const std::string& host, int port, SocketOptions options)
    : listener(std::make_unique<Listener>(std::move(handler), host, port, std::move(options))) {}

SocketServer::~SocketServer() = default;

int SocketServer::Port() const { return listener->port; }

std::string SocketServer::Url() const {
  const bool isIpv6 = listener->host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIpv6 ? '[' + listener->host + ']' : listener->host, Port());
}

}  // namespace backend
