#include <atomic>
#include <fstream>
#include <memory>
#include <thread>

#include "backend/fixture.h"
#include "backend/raw_connection.h"
#include "backend/socket_server.h"
#include "support/server_process.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using HostileClient = BackendTest;

TEST_F(HostileClient, AnAmbiguousOrImpossibleLengthIsRefusedAtOnce) {
  const SocketServer server(*router);
  const std::string start = "POST /probe HTTP/1.1\r\nHost: x\r\n";
  // A proxy that took the other length would see the rest as a request of its own.
  const std::string smuggled = "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::pair<std::string, int> cases[] = {
      {"Content-Length: 2\r\nContent-Length: 34\r\n\r\n{}" + smuggled, 400},
      {"Content-Length: 2, 34\r\n\r\n{}" + smuggled, 400},
      {"Content-Length: 34\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n" + smuggled, 400},
      {"Transfer-Encoding: chunked\r\nContent-Length: 34\r\n\r\n2\r\n{}\r\n0\r\n\r\n" + smuggled, 400},
      {"Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 501},
      {"Content-Length: -1\r\n\r\n", 400},
      {"Content-Length: 0x10\r\n\r\n", 400},
      // Announced, but not sent: the answer must not wait for it.
      {"Content-Length: 99999999999\r\n\r\n", 413},
      {"Content-Length: 99999999999999999999999\r\n\r\n", 413},
      {"Content-Length: 1048577\r\n\r\n{}", 413},
      {"Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 200},
      {"Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 200},
  };
  for (const auto& [rest, status] : cases) {
    const RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Send(start + rest));
    // Well within the time that the server gives a body to arrive.
    const std::string reply = connection.Receive(3s);
    EXPECT_EQ(StatusOf(reply), status) << rest;
    EXPECT_EQ(reply.find("HTTP/1.1", 1), std::string::npos) << rest;
  }
}

// Trickles header lines from many connections of one address, as long as the server keeps them open.
class Crowd {
 public:
  Crowd(int port, int size) {
    for (int i = 0; i < size; ++i) {
      connections.push_back(std::make_unique<RawConnection>(port, "127.0.0.3"));
      connections.back()->Send("GET /probe HTTP/1.1\r\n");
    }
    trickler = std::thread([this] {
      for (int line = 0; line < 40 && !stopped; ++line) {
        for (const auto& connection : connections) connection->Send("X-Trickle: 1\r\n");
        std::this_thread::sleep_for(100ms);
      }
    });
  }

  ~Crowd() {
    stopped = true;
    trickler.join();
  }

  int Cut() const {
    return static_cast<int>(
        std::ranges::count_if(connections, [](const auto& connection) { return connection->IsCut(0ms); }));
  }

 private:
  std::vector<std::unique_ptr<RawConnection>> connections;
  std::atomic<bool> stopped = false;
  std::thread trickler;
};

TEST_F(HostileClient, ACrowdOfSlowConnectionsFromOneAddressLeavesOthersServed) {
  const SocketServer server(*router);
  const Crowd crowd(server.Port(), 200);

  const Client other = Client::OverSocket(server.Url());
  const Clock::time_point start = Clock::now();
  const Reply signedUp = other.Accounts("signUp", Json::object());
  EXPECT_EQ(signedUp.status, 200);
  EXPECT_LT(Clock::now() - start, 1s);

  const Clock::time_point deadline = Clock::now() + 3s;
  while (crowd.Cut() < 150 && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
  EXPECT_GE(crowd.Cut(), 150);
}

// The most memory that the process has held at once, in KiB.
std::int64_t PeakMemoryOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
  }
  return 0;
}

TEST(HostileBurst, SignUpsAtOnceKeepTheServerSmall) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "The sanitizer's own memory would be measured";
#endif
#endif
  const TemporaryFolder folder;
  support::ServerProcess server(folder.Path());
  const Client client = Client::OverSocket(server.Url());
  std::vector<std::thread> players;
  std::atomic<int> signedUp = 0;
  for (int n = 0; n < 64; ++n) {
    players.emplace_back([&, n] {
      const Json request = {{"email", fmt::format("player{}@example.org", n)}, {"password", "a-password"}};
      if (client.Accounts("signUp", request).status == 200) ++signedUp;
    });
  }
  for (std::thread& player : players) player.join();
  EXPECT_EQ(signedUp, 64);
  const std::int64_t peak = PeakMemoryOf(server.Pid());
  RecordProperty("PeakKiB", std::to_string(peak));
  EXPECT_LT(peak, 125'000);  // 128 MB
}

}  // namespace
}  // namespace backend::test
