#include "backend/socket_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>

#include <atomic>
#include <limits>
#include <thread>

#include "backend/base/refusal.h"
#include "backend/client_stream.h"
#include "backend/request_framing.h"
#include "backend/router.h"
#include "backend/waiting_room.h"

namespace backend {
namespace {

using Routing = httplib::Server::HandlerResponse;

// A connection holds a thread for one request, so this many clients can be slow before the others notice.
constexpr size_t kThreads = 128;
// Of those threads, how many may wait at once on the clients of one address.
constexpr int kWaitsPerAddress = 16;

HttpRequest WithoutBody(const httplib::Request& request) {
  return {.method = request.method,
          .target = request.target,
          .headers = {request.headers.begin(), request.headers.end()},
          .clientAddress = request.remote_addr};
}

// "127.0.0.5" or "::1".
std::string PeerAddress(socket_t socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  std::array<char, NI_MAXHOST> text{};
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
      getnameinfo(reinterpret_cast<const sockaddr*>(&peer), size, text.data(), text.size(), nullptr, 0,
                  NI_NUMERICHOST) != 0)
    return {};
  return text.data();
}

void Answer(httplib::Response& response, const HttpResponse& answer) {
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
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

// The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

struct SocketServer::Listener : httplib::Server {
  Listener(SocketServer::Handler handler, const std::string& host, int wantedPort)
      : handler(std::move(handler)), host(host) {
    Configure();
    Route();
    port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, wantedPort));
    // The library asks for a backlog of five, which drops connections in a burst.
    ::listen(svr_sock_, SOMAXCONN);
    thread = std::thread([this] {
      listen_after_bind();
      ended = true;
    });
    // Until it runs, stop() would be ignored.
    while (!is_running() && !ended) std::this_thread::yield();
  }

  ~Listener() override {
    stop();
    thread.join();
  }

  void Configure() {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_socket_options(AllowQuickRestart);
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBodyBytes);
    set_error_handler([](const httplib::Request&, httplib::Response& response) {
      if (response.body.empty())
        Answer(response, Refusal(Status{response.status}, "The request could not be served").Response());
    });
  }

  void Route() {
    // Called once the headers are in, before any of the body is read.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      const HttpRequest received = WithoutBody(request);
      try {
        CheckFraming(received.headers);
      } catch (const Refusal& refusal) {
        Answer(response, refusal.Response());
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

  bool process_and_close_socket(socket_t socket) override {
    ClientStream stream(socket, room);
    if (svr_sock_ == INVALID_SOCKET || !stream.AwaitRequest()) return false;
    bool closedByClient = false;
    return process_request(stream, /*close_connection=*/true, closedByClient, [&](httplib::Request& request) {
      stream.AllowBody(AnnouncedBody(request));
      request.remote_addr = PeerAddress(socket);
      // Either would let a short request multiply the cost of its answer.
      request.ranges.clear();
      request.headers.erase("Accept-Encoding");
    });
  }

  SocketServer::Handler handler;
  WaitingRoom room{kWaitsPerAddress};
  std::string host;
  int port = 0;
  std::atomic<bool> ended = false;
  std::thread thread;
};

SocketServer::SocketServer(Router& router, const std::string& host, int port)
    : SocketServer([&router](const HttpRequest& request) { return router.Handle(request); }, host, port) {
  router.SetPublicUrl(Url());
}

SocketServer::SocketServer(Handler handler, const std::string& host, int port)
    : listener(std::make_unique<Listener>(std::move(handler), host, port)) {}

SocketServer::~SocketServer() = default;

int SocketServer::Port() const { return listener->port; }

std::string SocketServer::Url() const {
  const bool isIpv6 = listener->host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIpv6 ? '[' + listener->host + ']' : listener->host, Port());
}

}  // namespace backend
