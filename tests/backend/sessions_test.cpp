#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>
#include <vector>

#include "backend/front/request_log.h"
#include "backend/front/socket_server.h"
#include "backend/raw_connection.h"

// How the server's connections carry requests: one after another on a kept connection, each answered in its order,
// each logged once, and each held to its times.
namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string Get(std::string_view target, std::string_view version = "1.1", std::string_view headers = "") {
  return fmt::format("GET {} HTTP/{}\r\nHost: x\r\n{}\r\n", target, version, headers);
}

std::string BodyOf(std::string_view answer) {
  const size_t end = answer.find("\r\n\r\n");
  return end == std::string_view::npos ? std::string() : std::string(answer.substr(end + 4));
}

// The head of a request whose body has that many bytes, which asks to be invited to send it.
std::string Announcing(size_t bytes) {
  return fmt::format("POST /body HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n", bytes);
}

// Answers each request with its target, after a pause that a query "?pause=N" gives in milliseconds, and keeps what
// the log is told.
class EchoServer {
 public:
  EchoServer()
      : server(
            [this](const HttpRequest& request) {
              ++handled;
              const size_t pause = request.target.find("?pause=");
              if (pause != std::string::npos)
                std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.target.substr(pause + 7))));
              if (request.target.starts_with("/large"))
                return HttpResponse{.contentType = "text/plain", .body = std::string(16 << 20, 'a')};
              return HttpResponse{.contentType = "text/plain", .body = request.target};
            },
            "127.0.0.1", 0, {.onServed = [this](const ServedRequest& served) {
              const std::scoped_lock lock(mutex);
              log.push_back(served);
              logged.notify_all();
            }}) {}

  int Port() const { return server.Port(); }

  // Waits for that many lines of the log, a few seconds at most.
  std::vector<ServedRequest> Logged(size_t lines) {
    std::unique_lock lock(mutex);
    logged.wait_for(lock, 15s, [&] { return log.size() >= lines; });
    return log;
  }

  std::atomic<int> handled = 0;

 private:
  std::mutex mutex;
  std::condition_variable logged;
  std::vector<ServedRequest> log;
  SocketServer server;
};

TEST(KeepAlive, AConnectionCarriesAThousandRequestsAnsweredInOrderAndEachLoggedOnce) {
  EchoServer server;
  const RawConnection connection(server.Port());
  int inOrder = 0;
  for (int n = 0; n < 1'000; ++n) {
    ASSERT_TRUE(connection.Send(Get(fmt::format("/{}", n)))) << n;
    const std::string answer = connection.ReceiveAnswer(3s);
    inOrder += BodyOf(answer) == fmt::format("/{}", n);
    ASSERT_EQ(answer.find("Connection: close"), std::string::npos) << n;
  }
  EXPECT_EQ(inOrder, 1'000);
  EXPECT_FALSE(connection.IsCut(0ms));
  const std::vector<ServedRequest> log = server.Logged(1'000);
  ASSERT_EQ(log.size(), 1'000u);
  for (int n = 0; n < 1'000; ++n) EXPECT_EQ(log[n].path, fmt::format("/{}", n));
}

// Sent together: the second is read only once the first is answered, and so answered after it, though it is quicker.
TEST(KeepAlive, PipelinedRequestsAreAnsweredInTheirOrder) {
  EchoServer server;
  const RawConnection connection(server.Port());
  ASSERT_TRUE(connection.Send(Get("/first?pause=300") + Get("/second") + Get("/third?pause=100")));
  EXPECT_EQ(BodyOf(connection.ReceiveAnswer(3s)), "/first?pause=300");
  EXPECT_EQ(BodyOf(connection.ReceiveAnswer(3s)), "/second");
  EXPECT_EQ(BodyOf(connection.ReceiveAnswer(3s)), "/third?pause=100");
}

// Whether the connection is kept after the answer, by what the request asks, and what the answer says of it: an
// HTTP/1.0 client knows that it is kept only when told.
TEST(KeepAlive, TheClientsVersionAndConnectionHeaderAreHonoured) {
  EchoServer server;
  const struct {
    std::string request;
    bool kept;
    std::string said;
  } cases[] = {
      {Get("/"), true, ""},
      {Get("/", "1.1", "Connection: close\r\n"), false, "close"},
      {Get("/", "1.1", "Connection: upgrade, Close\r\n"), false, "close"},
      {Get("/", "1.0"), false, "close"},
      {Get("/", "1.0", "Connection: keep-alive\r\n"), true, "keep-alive"},
      {Get("/", "1.0", "Connection: Keep-Alive\r\n"), true, "keep-alive"},
  };
  for (const auto& [request, kept, said] : cases) {
    const RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Send(request));
    const std::string answer = connection.ReceiveAnswer(3s);
    EXPECT_EQ(BodyOf(answer), "/") << request;
    std::smatch connectionHeader;
    std::regex_search(answer, connectionHeader, std::regex("\r\nConnection: ([^\r]*)\r\n", std::regex::icase));
    EXPECT_EQ(connectionHeader.empty() ? "" : connectionHeader[1].str(), said) << request;
    EXPECT_EQ(connection.IsCut(500ms), !kept) << request;
  }
}

// An interim answer is HTTP/1.1's: an HTTP/1.0 client is not sent one, and sends its body unasked.
TEST(KeepAlive, OnlyAnHttp11ClientIsAskedToContinue) {
  EchoServer server;
  for (const std::string version : {"1.1", "1.0"}) {
    const RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Send(
        fmt::format("POST /body HTTP/{}\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", version)));
    const std::string interim = connection.ReceiveAnswer(300ms);
    EXPECT_EQ(StatusOf(interim), version == "1.1" ? 100 : 0) << version << interim;
    ASSERT_TRUE(connection.Send("{}"));
    const std::string answer = connection.ReceiveAnswer(3s);
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << version << answer;
  }
}

// A kept connection waits for its next request as long as a new one waits for its first: 2 s.
TEST(KeepAlive, AnIdleConnectionIsClosedAfterTwoSeconds) {
  EchoServer server;
  const RawConnection connection(server.Port());
  ASSERT_TRUE(connection.Send(Get("/")));
  ASSERT_EQ(BodyOf(connection.ReceiveAnswer(3s)), "/");
  const Clock::time_point answered = Clock::now();
  EXPECT_FALSE(connection.IsCut(1500ms));
  EXPECT_TRUE(connection.IsCut(1500ms));
  EXPECT_LT(Clock::now() - answered, 2500ms);
  EXPECT_GE(Clock::now() - answered, 1900ms);
}

// Past the seats of an address, as a proxy's connections all are, a kept connection waits for its next request as
// long as the others, and is served when it comes: a proxy that reuses one must not find it closing under its request.
TEST(KeepAlive, ConnectionsPastTheAddressesSeatsWaitAsLongWhenIdle) {
  EchoServer server;
  std::vector<std::unique_ptr<RawConnection>> connections;
  for (int n = 0; n < 24; ++n) {
    connections.push_back(std::make_unique<RawConnection>(server.Port()));
    ASSERT_TRUE(connections.back()->Send(Get("/")));
    ASSERT_EQ(BodyOf(connections.back()->ReceiveAnswer(3s)), "/") << n;
  }
  // Well past the 150 ms of a connection without a seat.
  std::this_thread::sleep_for(500ms);
  for (size_t n = 0; n < connections.size(); ++n) EXPECT_FALSE(connections[n]->IsCut(0ms)) << n;
  ASSERT_TRUE(connections.back()->Send(Get("/again")));
  EXPECT_EQ(BodyOf(connections.back()->ReceiveAnswer(3s)), "/again");
  for (size_t n = 0; n + 1 < connections.size(); ++n) EXPECT_TRUE(connections[n]->IsCut(2s)) << n;
}

// An idle kept connection holds none of its address's seats: beside 16 of them, each asking again now and then, the
// address's slow uploads and slow readers keep the times that a seat gives.
TEST(KeepAlive, IdleConnectionsLeaveTheirAddressesSeatsToItsOtherRequests) {
  const SocketServer server([](const HttpRequest& request) {
    if (request.method == "POST")
      return HttpResponse{.contentType = "text/plain", .body = std::to_string(request.body.size())};
    return HttpResponse{.contentType = "text/plain", .body = std::string(std::stoul(request.target.substr(1)), 'a')};
  });
  constexpr const char* kFrom = "127.0.0.6";
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int n = 0; n < 16; ++n) {
    idle.push_back(std::make_unique<RawConnection>(server.Port(), kFrom));
    ASSERT_TRUE(idle.back()->Send(Get("/2")));
    ASSERT_EQ(StatusOf(idle.back()->ReceiveAnswer(3s)), 200) << n;
  }
  std::atomic<bool> done = false;
  // Each second, well within the 2 s that an idle connection is kept: how many were asked and how many answered.
  std::future<std::pair<int, int>> probes = std::async(std::launch::async, [&] {
    std::pair<int, int> counts;
    for (Clock::time_point next = Clock::now() + 1s; !done; next += 1s) {
      while (!done && Clock::now() < next) std::this_thread::sleep_for(50ms);
      for (const auto& connection : idle) {
        ++counts.first;
        counts.second += connection->Send(Get("/2")) && StatusOf(connection->ReceiveAnswer(3s)) == 200;
      }
    }
    return counts;
  });
  // 200 KB at 50 KB/s.
  std::future<std::string> upload = std::async(std::launch::async, [&] {
    const RawConnection connection(server.Port(), kFrom);
    bool sending = connection.Send("POST /commit HTTP/1.1\r\nHost: x\r\nContent-Length: 200000\r\n\r\n");
    const Clock::time_point start = Clock::now();
    for (int piece = 0; sending && piece < 40; ++piece) {
      std::this_thread::sleep_until(start + piece * 100ms);
      sending = connection.Send(std::string(5'000, 'a'));
    }
    return connection.ReceiveAnswer(3s);
  });
  // 60 KB at 8 KiB/s, with an 8 KiB receive buffer.
  std::future<std::string> download = std::async(std::launch::async, [&] {
    const RawConnection connection(server.Port(), kFrom, 8 << 10);
    connection.Send(Get("/60000"));
    return connection.ReceiveAnswerAt(8 << 10, 12s);
  });
  const std::string uploaded = upload.get();
  EXPECT_EQ(StatusOf(uploaded), 200) << uploaded;
  EXPECT_EQ(BodyOf(uploaded), "200000");
  EXPECT_EQ(BodyOf(download.get()).size(), 60'000u);
  done = true;
  const auto [asked, answered] = probes.get();
  EXPECT_GT(asked, 0);
  EXPECT_EQ(answered, asked);
}

// A client that does not take its answer in time is cut off, and the log says so rather than 200.
TEST(Answers, OneGivenUpOnIsLoggedAsGivenUp) {
  EchoServer server;
  // With a small window, as a slow client far away has.
  const RawConnection connection(server.Port(), "127.0.0.1", 4096);
  ASSERT_TRUE(connection.Send(Get("/large")));
  const std::vector<ServedRequest> log = server.Logged(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].givenUp);
  EXPECT_LT(log[0].bytesTaken, 1u << 20);
  EXPECT_GT(log[0].bytes, 16u << 20);
  const std::string line = RequestLogLine(log[0], std::chrono::system_clock::now());
  EXPECT_NE(line.find(" GET /large given-up "), std::string::npos) << line;
  EXPECT_EQ(line.find("/large 200"), std::string::npos) << line;
  EXPECT_TRUE(connection.IsCut(1s));
}

// The least rate is that of what the client takes, whatever the kernel's buffers hold: slow honest readers keep their
// answers whole, with small windows, and with larger ones, which their kernel takes in bursts seconds apart.
TEST(Answers, SlowReadersAtTheirRateTakeTheWholeAnswer) {
  const SocketServer server([](const HttpRequest& request) {
    return HttpResponse{.contentType = "text/plain", .body = std::string(std::stoul(request.target.substr(1)), 'a')};
  });
  const struct {
    size_t bytes;
    size_t bytesPerSecond;
    int receiveBuffer;
  } cases[] = {{64 << 10, 8 << 10, 4 << 10},  {2 << 20, 256 << 10, 4 << 10}, {64 << 10, 8 << 10, 8 << 10},
               {72 << 10, 8 << 10, 12 << 10}, {72 << 10, 8 << 10, 16 << 10}, {144 << 10, 16 << 10, 32 << 10},
               {2 << 20, 256 << 10, 64 << 10}};
  std::vector<std::future<std::string>> answers;
  for (const auto& [bytes, rate, receiveBuffer] : cases) {
    answers.push_back(std::async(std::launch::async, [&, bytes, rate, receiveBuffer] {
      const RawConnection connection(server.Port(), "127.0.0.1", receiveBuffer);
      connection.Send(Get(fmt::format("/{}", bytes)));
      return connection.ReceiveAnswerAt(rate, 12s);
    }));
  }
  for (size_t n = 0; n < answers.size(); ++n) EXPECT_EQ(BodyOf(answers[n].get()).size(), cases[n].bytes) << n;
}

// Shutting down answers the requests under way, and closes at once the connections that are idle.
TEST(Shutdown, AnswersTheRequestsUnderWayAndClosesIdleConnections) {
  std::optional<EchoServer> server(std::in_place);
  const RawConnection idle(server->Port());
  ASSERT_TRUE(idle.Send(Get("/")));
  ASSERT_EQ(BodyOf(idle.ReceiveAnswer(3s)), "/");
  const RawConnection busy(server->Port());
  ASSERT_TRUE(busy.Send(Get("/slow?pause=500")));
  while (server->handled < 2) std::this_thread::sleep_for(10ms);
  const Clock::time_point stopping = Clock::now();
  std::thread stopper([&] { server.reset(); });
  EXPECT_TRUE(idle.IsCut(300ms));
  const std::string answer = busy.ReceiveAnswer(3s);
  stopper.join();
  EXPECT_EQ(BodyOf(answer), "/slow?pause=500");
  EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  EXPECT_LT(Clock::now() - stopping, 1500ms);
}

// Stopping answers at once the requests that wait for their address's turn, 503, rather than after their turn or its
// 30 s, and ends as soon as the requests in hand are answered.
TEST(Shutdown, AnswersTheRequestsWaitingForTheirTurnAtOnce) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<int> holding = 0;
  std::optional<SocketServer> server(std::in_place, [&](const HttpRequest& request) {
    if (request.target == "/held") {
      ++holding;
      released.wait();
    }
    return HttpResponse{.contentType = "text/plain", .body = request.target};
  });
  const int port = server->Port();
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int n = 0; n < 2; ++n) {
    held.push_back(std::make_unique<RawConnection>(port, "127.0.0.7"));
    ASSERT_TRUE(held.back()->Send(Get("/held")));
  }
  while (holding < 2) std::this_thread::sleep_for(10ms);
  // With both of the address's turns taken, these wait for one once the server has read them.
  std::vector<std::unique_ptr<RawConnection>> waiting;
  for (int n = 0; n < 3; ++n) {
    waiting.push_back(std::make_unique<RawConnection>(port, "127.0.0.7"));
    ASSERT_TRUE(waiting.back()->Send(Get("/waiting")));
  }
  for (const auto& connection : waiting) {
    while (!connection->IsReadBy(port)) std::this_thread::sleep_for(10ms);
  }
  std::thread stopper([&] { server.reset(); });
  for (const auto& connection : waiting) {
    const std::string answer = connection->ReceiveAnswer(3s);
    EXPECT_EQ(StatusOf(answer), 503) << answer;
    EXPECT_NE(answer.find("\"UNAVAILABLE\""), std::string::npos) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
  }
  const Clock::time_point releasing = Clock::now();
  release.set_value();
  for (const auto& connection : held) EXPECT_EQ(BodyOf(connection->ReceiveAnswer(3s)), "/held");
  stopper.join();
  EXPECT_LT(Clock::now() - releasing, 1s);
}

// A request waits at most 30 s for one of its address's turns, which are then as free as before: an address whose
// requests gave up waiting is served at once afterwards. The bodies of those given up on, 8 MB, are given back as they
// are refused, so that a body of 1 MB more from the same address is taken while their connections wait for the next.
TEST(Turns, RequestsThatGaveUpWaitingLeaveTheirAddressServedAtOnce) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const SocketServer server([released](const HttpRequest& request) {
    if (request.target == "/held") released.wait();
    return HttpResponse{.contentType = "text/plain", .body = request.target};
  });
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int n = 0; n < 2; ++n) {
    held.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.0.4"));
    held.back()->Send(Get("/held"));
  }
  std::this_thread::sleep_for(200ms);
  const std::string body(1'000'000, 'b');
  std::vector<std::unique_ptr<RawConnection>> waiting;
  for (int n = 0; n < 8; ++n) {
    waiting.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.0.4"));
    ASSERT_TRUE(waiting.back()->Send(Announcing(body.size())));
    ASSERT_EQ(StatusOf(waiting.back()->ReceiveAnswer(5s)), 100);
    ASSERT_TRUE(waiting.back()->Send(body));
  }
  const Clock::time_point sent = Clock::now();
  for (const auto& connection : waiting) EXPECT_EQ(StatusOf(connection->ReceiveAnswer(40s)), 429);
  EXPECT_GE(Clock::now() - sent, 29s);
  EXPECT_LT(Clock::now() - sent, 32s);
  release.set_value();
  for (const auto& connection : held) EXPECT_EQ(StatusOf(connection->ReceiveAnswer(3s)), 200);

  const RawConnection later(server.Port(), "127.0.0.4");
  const Clock::time_point asked = Clock::now();
  later.Send(Get("/later"));
  EXPECT_EQ(StatusOf(later.ReceiveAnswer(3s)), 200);
  EXPECT_LT(Clock::now() - asked, 1s);
  ASSERT_TRUE(later.Send(Announcing(body.size())));
  EXPECT_EQ(StatusOf(later.ReceiveAnswer(3s)), 100);
}

// While the answers of an address that wait to be taken come to 8 MiB, none of its requests goes to a handler; once its
// client has taken them, the next one does.
TEST(Turns, AnAddressWhoseAnswersWaitIsHandledOnceItsClientTakesThem) {
  std::atomic<int> handled = 0;
  const SocketServer server([&handled](const HttpRequest& request) {
    if (request.target == "/whole") return HttpResponse{.contentType = "text/plain", .body = std::string(8 << 20, 'a')};
    ++handled;
    return HttpResponse{.contentType = "text/plain", .body = request.target};
  });
  const RawConnection unread(server.Port(), "127.0.0.5", 4096);
  ASSERT_TRUE(unread.Send(Get("/whole")));
  std::this_thread::sleep_for(300ms);
  const RawConnection next(server.Port(), "127.0.0.5");
  ASSERT_TRUE(next.Send(Get("/next")));
  std::this_thread::sleep_for(700ms);
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(BodyOf(unread.ReceiveAnswer(5s)).size(), size_t{8 << 20});
  EXPECT_EQ(BodyOf(next.ReceiveAnswer(2s)), "/next");
}

// Bodies of one address may come to 8 MiB at once. One refused, past that bound or for being sent too slowly, holds
// nothing from its refusal on, though its connection waits a second for the rest of it: the next body of the address
// is taken at once.
TEST(RequestBytes, ARefusedBodyIsGivenBackAtItsRefusal) {
  EchoServer server;
  std::vector<std::unique_ptr<RawConnection>> holding;
  for (int n = 0; n < 8; ++n) {
    holding.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.0.6"));
    ASSERT_TRUE(holding.back()->Send(Announcing(1'000'000)));
    ASSERT_EQ(StatusOf(holding.back()->ReceiveAnswer(5s)), 100);
  }
  const RawConnection past(server.Port(), "127.0.0.6");
  ASSERT_TRUE(past.Send(Announcing(1'000'000)));
  EXPECT_EQ(StatusOf(past.ReceiveAnswer(5s)), 429);
  const RawConnection next(server.Port(), "127.0.0.6");
  ASSERT_TRUE(next.Send(Announcing(300'000)));
  EXPECT_EQ(StatusOf(next.ReceiveAnswer(5s)), 100);
  ASSERT_TRUE(next.Send(std::string(300'000, 'b')));
  EXPECT_EQ(StatusOf(next.ReceiveAnswer(5s)), 200);

  // The eight send nothing more, and are refused once their first seconds are up.
  for (const auto& connection : holding) {
    const std::string answer = connection->ReceiveAnswer(15s);
    EXPECT_EQ(StatusOf(answer), 400);
    EXPECT_NE(answer.find("The body took too long to arrive"), std::string::npos) << answer;
  }
  const RawConnection after(server.Port(), "127.0.0.6");
  ASSERT_TRUE(after.Send(Announcing(1'000'000)));
  EXPECT_EQ(StatusOf(after.ReceiveAnswer(5s)), 100);
}

// Each phase has its time, whatever the rate: a body sent steadily at 2 KiB/s is refused when the request's 10 s are
// up, an answer taken at 8 KiB/s is cut when its 10 s are, and a client that says nothing after its request was
// refused is closed once the second for the rest of it is up.
TEST(Deadlines, EachPhaseEndsOnTime) {
  std::promise<ServedRequest> largeServed;
  const SocketServer server(
      [](const HttpRequest& request) {
        return HttpResponse{.contentType = "text/plain",
                            .body = std::string(request.target == "/large" ? 1 << 20 : 2, 'a')};
      },
      "127.0.0.1", 0, {.onServed = [&](const ServedRequest& served) {
        if (served.path == "/large") largeServed.set_value(served);
      }});
  std::future<Clock::duration> body = std::async(std::launch::async, [&] {
    const RawConnection connection(server.Port());
    connection.Send("POST /body HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n");
    // Paced by the clock in pieces of 512 bytes, so that a client thread woken late catches up rather than falls
    // below the least rate of 1 KiB/s over a second.
    const Clock::time_point start = Clock::now();
    std::string answer;
    for (int piece = 1; answer.empty() && Clock::now() - start < 15s; ++piece) {
      connection.Send(std::string(512, 'a'));
      answer = connection.ReceiveAnswer(std::chrono::ceil<std::chrono::milliseconds>(
          std::max(start + piece * 250ms - Clock::now(), Clock::duration{})));
    }
    EXPECT_EQ(StatusOf(answer), 400) << answer;
    EXPECT_NE(answer.find("The body took too long to arrive"), std::string::npos) << answer;
    return Clock::now() - start;
  });
  // A reader at 8 KiB/s would take 128 s for the whole; it is cut when the answer's 10 s are up, and reads what its
  // kernel took in before that until the reset.
  std::future<void> answer = std::async(std::launch::async, [&] {
    const RawConnection connection(server.Port(), "127.0.0.1", 4096);
    connection.Send(Get("/large"));
    const Clock::time_point start = Clock::now();
    const size_t read = connection.ReceiveAnswerAt(8 << 10, 20s).size();
    const Clock::duration took = Clock::now() - start;
    EXPECT_GT(took, 9s);
    EXPECT_LT(took, 14s);
    EXPECT_GT(read, 64u << 10);
    EXPECT_FALSE(connection.IsEstablished());
  });
  // Whether the server still reads what the client sends: a connection that it has closed resets the first send,
  // and the next fails.
  const auto stillRead = [](const RawConnection& connection) {
    const bool first = connection.Send("x");
    std::this_thread::sleep_for(100ms);
    return first && connection.Send("x");
  };
  std::future<void> discard = std::async(std::launch::async, [&] {
    const RawConnection connection(server.Port());
    connection.Send("POST /body HTTP/1.1\r\nHost: x\r\nContent-Length: 2000000\r\n\r\n");
    EXPECT_EQ(StatusOf(connection.ReceiveAnswer(3s)), 413);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(stillRead(connection));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(stillRead(connection));
  });
  const Clock::duration tookBody = body.get();
  EXPECT_GT(tookBody, 9s);
  EXPECT_LT(tookBody, 11s);
  answer.get();
  const ServedRequest large = largeServed.get_future().get();
  EXPECT_TRUE(large.givenUp);
  EXPECT_GT(large.duration, 9s);
  EXPECT_LT(large.duration, 11s);
  discard.get();
}

// Sends a head's lines one by one after its first bytes, a line each pause, until it is answered or the time is up:
// the answer, and how long it took from the first line.
std::pair<std::string, Clock::duration> TrickleHead(const RawConnection& connection, std::string_view first,
                                                    Clock::duration pause, std::chrono::seconds within) {
  const Clock::time_point start = Clock::now();
  bool sending = connection.Send(first);
  std::string answer;
  for (int line = 1; answer.empty() && Clock::now() - start < within; ++line) {
    answer = connection.ReceiveAnswer(
        std::chrono::ceil<std::chrono::milliseconds>(std::max(start + line * pause - Clock::now(), Clock::duration{})));
    if (answer.empty() && sending) sending = connection.Send("X-Pad: aaaaa\r\n");
  }
  return {answer, Clock::now() - start};
}

// A head that comes slower than 1 KiB a second is refused once its first 2 s are up, not at its request's 10 s: here
// a line of 14 bytes each 200 ms.
TEST(Deadlines, AHeadIsHeldToTheLeastRate) {
  EchoServer server;
  const RawConnection connection(server.Port(), "127.0.0.8");
  const auto [answer, took] = TrickleHead(connection, "GET /probe HTTP/1.1\r\n", 200ms, 15s);
  EXPECT_EQ(StatusOf(answer), 400) << answer;
  EXPECT_NE(answer.find("The request took too long to arrive"), std::string::npos) << answer;
  EXPECT_GT(took, 1500ms);
  EXPECT_LT(took, 5s);
}

// A kept connection whose next request finds its address's 16 seats taken has the 150 ms of a connection without a
// seat for its head, not the 2 s of an idle one: here a line of 14 bytes each 50 ms, begun right behind a request that
// is answered, while silent connections of its address hold the seats.
TEST(KeepAlive, ANextRequestWithoutASeatHasTheTimeOfAConnectionWithoutOne) {
  EchoServer server;
  constexpr const char* kFrom = "127.0.0.6";
  // One more than the seats: once one of them is closed, having found none, the others hold all 16.
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int n = 0; n < 17; ++n) silent.push_back(std::make_unique<RawConnection>(server.Port(), kFrom));
  const auto oneClosed = [&] {
    return std::ranges::any_of(silent, [](const auto& connection) { return connection->IsCut(0ms); });
  };
  const Clock::time_point opened = Clock::now();
  while (!oneClosed() && Clock::now() - opened < 1500ms) std::this_thread::sleep_for(5ms);
  ASSERT_LT(Clock::now() - opened, 1500ms) << "None of the silent connections was closed for want of a seat";
  // Without a seat from the start, so with 150 ms for the first request, sent whole at once.
  const RawConnection kept(server.Port(), kFrom);
  ASSERT_TRUE(kept.Send(Get("/") + "GET /probe HTTP/1.1\r\n"));
  ASSERT_EQ(StatusOf(kept.ReceiveAnswer(3s)), 200);
  const auto [answer, took] = TrickleHead(kept, "Host: x\r\n", 50ms, 5s);
  EXPECT_EQ(StatusOf(answer), 400) << answer;
  EXPECT_LT(took, 1s);
}

// Each request's time in the log is its own: a head refused at once on a kept connection 1.5 s after its last answer
// is logged with the moment that it took, not with the time since the request before.
TEST(KeepAlive, EachRequestIsLoggedWithItsOwnTime) {
  EchoServer server;
  const RawConnection connection(server.Port());
  ASSERT_TRUE(connection.Send(Get("/first")));
  ASSERT_EQ(StatusOf(connection.ReceiveAnswer(3s)), 200);
  std::this_thread::sleep_for(1500ms);
  ASSERT_TRUE(connection.Send("GET /bare HTTP/1.1\r\nHost: x\n\n"));
  ASSERT_EQ(StatusOf(connection.ReceiveAnswer(3s)), 400);
  const std::vector<ServedRequest> log = server.Logged(2);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].status, 400);
  EXPECT_LT(log[1].duration, 500ms);
}

// A turn at the handlers is held until its answer's bytes are: the group's next request waits while an answer past the
// group's 8 MiB is on its way, though that answer's turn has ended. Here a 16 MiB answer that nobody reads, beside a
// slow request that holds the group's other turn.
TEST(Turns, ATurnIsHeldUntilItsAnswersBytesAre) {
  EchoServer server;
  const RawConnection large(server.Port(), "127.0.0.1", 4096);
  ASSERT_TRUE(large.Send(Get("/large?pause=200")));
  const RawConnection slow(server.Port());
  ASSERT_TRUE(slow.Send(Get("/slow?pause=4000")));
  const Clock::time_point sent = Clock::now();
  while (server.handled < 2 && Clock::now() - sent < 5s) std::this_thread::sleep_for(5ms);
  ASSERT_EQ(server.handled, 2);
  const RawConnection next(server.Port());
  ASSERT_TRUE(next.Send(Get("/next")));
  EXPECT_EQ(BodyOf(next.ReceiveAnswer(10s)), "/next");
  const std::vector<ServedRequest> log = server.Logged(2);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].path, "/large");
  EXPECT_TRUE(log[0].givenUp);
  EXPECT_EQ(log[1].path, "/next");
}

// A fault that leaves a session, here of the request log, is logged and the connection reset at once, rather than left
// open until its timer lets go of it; the server serves on.
TEST(Faults, OneThatLeavesASessionIsLoggedAndItsConnectionClosed) {
  std::mutex mutex;
  std::condition_variable said;
  std::vector<std::string> faults;
  const SocketServer server(
      [](const HttpRequest& request) { return HttpResponse{.contentType = "text/plain", .body = request.target}; },
      "127.0.0.1", 0,
      {.onServed =
           [](const ServedRequest& served) {
             if (served.path == "/fault") throw std::runtime_error("The line could not be made");
           },
       .onFault =
           [&](std::string_view line) {
             const std::scoped_lock lock(mutex);
             faults.emplace_back(line);
             said.notify_all();
           }});
  const RawConnection connection(server.Port());
  ASSERT_TRUE(connection.Send(Get("/fault")));
  EXPECT_EQ(BodyOf(connection.ReceiveAnswer(3s)), "/fault");
  EXPECT_TRUE(connection.IsCut(1s));
  {
    std::unique_lock lock(mutex);
    said.wait_for(lock, 5s, [&] { return !faults.empty(); });
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("127.0.0.1"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("The line could not be made"), std::string::npos) << faults[0];
  }
  const RawConnection next(server.Port());
  ASSERT_TRUE(next.Send(Get("/next")));
  EXPECT_EQ(BodyOf(next.ReceiveAnswer(3s)), "/next");
}

// 600 requests of 300 addresses while every handler sleeps: what the pool cannot queue is refused at once, with the
// status that clients take as passing.
TEST(Pool, RequestsPastItsQueueAreRefusedAtOnce) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const SocketServer server([released](const HttpRequest&) {
    released.wait_for(10s);
    return HttpResponse{.contentType = "text/plain", .body = "{}"};
  });
  std::vector<std::unique_ptr<RawConnection>> connections;
  for (int n = 0; n < 600; ++n) {
    const std::string from = fmt::format("127.5.{}.{}", n / 2 / 250, n / 2 % 250 + 1);
    connections.push_back(std::make_unique<RawConnection>(server.Port(), from.c_str()));
    connections.back()->Send(Get("/"));
  }
  // Those refused are answered within the second; the others wait for the handlers.
  std::this_thread::sleep_for(1s);
  int refused = 0;
  for (const auto& connection : connections) {
    const std::string answer = connection->ReceiveAnswer(0ms);
    if (StatusOf(answer) != 503) continue;
    ++refused;
    EXPECT_NE(answer.find("Retry-After: 1"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\"UNAVAILABLE\""), std::string::npos) << answer;
  }
  release.set_value();
  EXPECT_GE(refused, 50);
  EXPECT_LE(refused, 100);
}

}  // namespace
}  // namespace backend::test
