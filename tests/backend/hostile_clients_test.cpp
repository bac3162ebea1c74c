#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "backend/fixture.h"
#include "backend/front/connection_policy.h"
#include "backend/front/reception.h"
#include "backend/front/socket_server.h"
#include "backend/raw_connection.h"
#include "support/server_process.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using HostileClient = BackendTest;

std::string Repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST_F(HostileClient, AnAmbiguousImpossibleOrMalformedHeadIsRefusedAtOnce) {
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
      // Refused before the body is invited: no "100 Continue" comes first.
      {"Expect: 100-continue\r\nContent-Length: 2097152\r\n\r\n", 413},
      {"Expect: 100-continue\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n", 400},
      // A proxy might read such a line otherwise, or take it for the end of the head.
      {"Content-Length: 2\r\nNo colon here\r\n\r\n{}", 400},
      {"Content-Length: 2\r\n folded\r\n\r\n{}", 400},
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

TEST_F(HostileClient, ABodyThatCanBeTakenIsInvitedWhenAsked) {
  const SocketServer server(*router);
  const RawConnection connection(server.Port());
  ASSERT_TRUE(connection.Send("POST /probe HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n"));
  EXPECT_EQ(StatusOf(connection.Receive(300ms)), 100);
  ASSERT_TRUE(connection.Send("{}"));
  EXPECT_EQ(StatusOf(connection.Receive(3s)), 200);
}

// A head of exactly that many bytes, line ends included, in header lines of that many bytes and a last one that makes
// up the rest.
std::string HeadOfSize(size_t bytes, size_t line) {
  std::string head = "GET /probe HTTP/1.1\r\nHost: x\r\n";
  const auto lineOf = [](size_t size) { return "X-Pad: " + std::string(size - 9, 'a') + "\r\n"; };
  while (bytes - head.size() - 2 >= line + 10) head += lineOf(line);
  head += lineOf(bytes - head.size() - 2);
  return head + "\r\n";
}

// In two pieces, the first of that many bytes.
std::vector<std::string> SplitAt(const std::string& bytes, size_t at) {
  return {bytes.substr(0, at), bytes.substr(at)};
}

// With a pause after each piece, so that the server reads them apart.
void SendApart(const RawConnection& connection, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    connection.Send(piece);
    std::this_thread::sleep_for(50ms);
  }
}

// Each request in pieces, sent with a pause between them, and the status of its answer, which must come at once.
TEST_F(HostileClient, TheFramingOfHeadsAndBodiesIsReadAsItIsWritten) {
  const SocketServer server(*router);
  const std::string get = "GET /probe HTTP/1.1\r\nHost: x\r\n";
  const std::string chunked = "POST /probe HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  const struct {
    std::vector<std::string> pieces;
    int status;
  } cases[] = {
      // Header lines up to the head's 32 KiB, and a head past them answered, not cut off.
      {{get + "X-Long: " + std::string(16'000, 'a') + "\r\n\r\n"}, 200},
      {{get + "X-Long: " + std::string(32'000, 'a') + "\r\n\r\n"}, 200},
      {{get + "X-Long: " + std::string(33'000, 'a') + "\r\n\r\n"}, 431},
      {{get + Repeated("X-Many: " + std::string(1'000, 'a') + "\r\n", 40) + "\r\n"}, 431},
      {{get, "X-Long: " + std::string(40'000, 'a')}, 431},
      // 32 KiB is 32,768 bytes of head, line ends included, however its lines fall and however it comes.
      {{HeadOfSize(32'768, 51)}, 200},
      {{HeadOfSize(32'769, 51)}, 431},
      {SplitAt(HeadOfSize(32'769, 51), 4'001), 431},
      {{HeadOfSize(32'768, 40'000)}, 200},
      {{HeadOfSize(32'769, 40'000)}, 431},
      {SplitAt(HeadOfSize(32'769, 40'000), 32'768), 431},
      // A trailer, chunk extensions, and a chunk longer than its size.
      {{chunked + "2\r\n{}\r\n0\r\nX-Checksum: 1\r\n\r\n"}, 200},
      {{chunked + "2;name=value\r\n{}\r\n0;flag\r\n\r\n"}, 200},
      {{chunked + "1\r\n{\r\n", "1\r\n}\r\n0\r\n\r\n"}, 200},
      {{chunked + "1\r\n{}\r\n0\r\n\r\n"}, 400},
      {{chunked + "3\r\nhello\r\n0\r\n\r\n"}, 400},
      // The absolute form as the path that it names; no other form.
      {{"GET http://x/probe HTTP/1.1\r\nHost: x\r\n\r\n"}, 200},
      {{"GET HTTP://x:80/probe?a=1 HTTP/1.1\r\nHost: x\r\n\r\n"}, 200},
      {{"GET http://x HTTP/1.1\r\nHost: x\r\n\r\n"}, 404},
      {{"GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"}, 200},
      {{"GET x/probe HTTP/1.1\r\nHost: x\r\n\r\n"}, 400},
      {{"GET * HTTP/1.1\r\nHost: x\r\n\r\n"}, 400},
      // Lines ended by a line feed alone: refused, never waited on.
      {{"GET /probe HTTP/1.1\r\nHost: x\n\n"}, 400},
      {{"GET /probe HTTP/1.1\r\nHo", "st: x\n\n"}, 400},
      {{"GET /probe HTTP/1.1\r\n", "Host: x\n", "\n"}, 400},
      {{"GET /probe HTTP/1.1\nHost: x\r\n\r\n"}, 400},
      {{"GET /probe HTTP/1.1\r\nHost: x\r\n\n"}, 400},
      // HTTP/1.1 names its host once, in any letter case, if only as nothing; HTTP/1.0 need not.
      {{"GET /probe HTTP/1.1\r\n\r\n"}, 400},
      {{"GET /probe HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n"}, 400},
      {{"GET /probe HTTP/1.0\r\nHost: x\r\nhost: x\r\n\r\n"}, 400},
      {{"GET /probe HTTP/1.1\r\nhost: x\r\n\r\n"}, 200},
      {{"GET /probe HTTP/1.1\r\nHost:\r\n\r\n"}, 200},
      {{"GET /probe HTTP/1.0\r\n\r\n"}, 200},
  };
  for (const auto& [pieces, status] : cases) {
    const RawConnection connection(server.Port());
    SendApart(connection, pieces);
    const Clock::time_point sent = Clock::now();
    const std::string reply = connection.ReceiveAnswer(3s);
    const std::string shown = pieces.front().substr(0, 60) + pieces.back().substr(0, 20);
    EXPECT_EQ(StatusOf(reply), status) << shown;
    EXPECT_LT(Clock::now() - sent, 1s) << shown;
  }
}

// Requests one after another on a kept connection, each in pieces sent with a pause between them, and the statuses of
// their answers, which must come at once: empty lines before a request line, as a client may send after a body, are
// not part of it.
TEST_F(HostileClient, EmptyLinesBeforeARequestLineAreLeftOut) {
  const SocketServer server(*router);
  const std::string get = "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::string post = "POST /probe HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
  const struct {
    std::vector<std::string> pieces;
    std::vector<int> statuses;
  } cases[] = {
      {{post + "\r\n" + get}, {200, 200}},
      {{post, "\r\n", get}, {200, 200}},
      {{post + "\r\n", "\r", "\n\r\n" + get}, {200, 200}},
      {{"\r\n\r\n" + get + "\r\n" + get}, {200, 200}},
      {{get, "\r\n\r\n\r\n", get}, {200, 200}},
      // Only whole empty lines.
      {{post + "\n" + get}, {200, 400}},
      {{post + "\r" + get}, {200, 400}},
      {{"\r\n \r\n" + get}, {400}},
  };
  for (const auto& [pieces, statuses] : cases) {
    const RawConnection connection(server.Port());
    SendApart(connection, pieces);
    const Clock::time_point sent = Clock::now();
    std::vector<int> answered;
    for (size_t n = 0; n < statuses.size(); ++n) answered.push_back(StatusOf(connection.ReceiveAnswer(3s)));
    std::string shown;
    for (const std::string& piece : pieces) shown += fmt::format("{:?} ", piece.substr(0, 70));
    EXPECT_EQ(answered, statuses) << shown;
    EXPECT_LT(Clock::now() - sent, 1s) << shown;
  }
  // Empty lines alone begin no request: the connection is closed as silent ones are, after 2 s, however many come,
  // and not after a request's 10 s.
  const RawConnection connection(server.Port());
  const Clock::time_point start = Clock::now();
  while (connection.Send("\r\n\r\n\r\n\r\n") && Clock::now() - start < 12s) std::this_thread::sleep_for(1ms);
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_GT(Clock::now() - start, 1500ms);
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

// "127.1.0.1" onwards, an address of the loopback network for each number.
std::string LoopbackAddress(int number) { return fmt::format("127.1.{}.{}", number / 250, number % 250 + 1); }

// Connections that send nothing at all.
class SilentCrowd {
 public:
  // From the addresses numbered from the first.
  SilentCrowd(int port, int addresses, int each, int first = 0) : port(port) {
    for (int address = first; address < first + addresses; ++address) {
      for (int n = 0; n < each; ++n) Open(LoopbackAddress(address));
    }
  }

  int Open() const {
    return static_cast<int>(std::ranges::count_if(
        members, [](const Member& member) { return member.connection && !member.connection->IsCut(0ms); }));
  }

  // Opens again each that the server has cut, for that long, as a client that means harm would.
  void KeepUpFor(Clock::duration time) {
    const Clock::time_point end = Clock::now() + time;
    KeepUpWhile([&] { return Clock::now() < end; });
  }

  void KeepUpWhile(const std::function<bool()>& going) {
    while (going()) {
      for (Member& member : members) {
        if (!going()) return;
        if (member.connection && !member.connection->IsCut(0ms)) continue;
        member.connection.reset();
        member.connection = Connect(member.address);
      }
      std::this_thread::sleep_for(20ms);
    }
  }

 private:
  struct Member {
    std::string address;
    std::unique_ptr<RawConnection> connection;
  };

  std::unique_ptr<RawConnection> Connect(const std::string& address) const {
    try {
      return std::make_unique<RawConnection>(port, address.c_str());
    } catch (const std::runtime_error&) {
      return nullptr;  // Tried again on the next round.
    }
  }

  void Open(const std::string& address) { members.push_back({address, Connect(address)}); }

  int port;
  std::vector<Member> members;
};

// A document read and a sign-up from an address of its own, again and again, and the slowest answer.
class Bystander {
 public:
  explicit Bystander(const std::string& url) : client(Client::OverSocket(url)), user(client.SignUp()) {
    thread = std::thread([this] {
      while (!stopped) {
        EXPECT_EQ(Timed([&] { return client.Get(kDocuments + "/Users/" + user.id, user); }), 404);
        // Answered, whatever the answer: a limit of sign-ups for the address may refuse it.
        EXPECT_NE(Timed([&] { return client.Accounts("signUp", Json::object()); }), 0);
        ++served;
        std::this_thread::sleep_for(50ms);
      }
    });
  }

  ~Bystander() { Stop(); }

  // The slowest answer, to a read or to a sign-up.
  Clock::duration Stop() {
    stopped = true;
    if (thread.joinable()) thread.join();
    return slowest;
  }

  int Served() const { return served; }

 private:
  // The status of the call's answer.
  int Timed(const std::function<Reply()>& call) {
    const Clock::time_point start = Clock::now();
    const int status = call().status;
    const Clock::duration took = Clock::now() - start;
    slowest = std::max(slowest.load(), took);
    return status;
  }

  const Client client;
  const User user;
  std::atomic<bool> stopped = false;
  std::atomic<Clock::duration> slowest{};
  std::atomic<int> served = 0;
  std::thread thread;
};

bool MayOpen(rlim_t descriptors) {
  RaiseOpenFileLimit();
  rlimit limit{};
  return getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= descriptors;
}

// Whether a wait ends before its time is up.
bool Await(const std::function<bool()>& done, Clock::time_point deadline) {
  while (!done()) {
    if (Clock::now() >= deadline) return done();
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// When the server has taken in every connection made before this: it takes them in the order that they came, so a
// request sent after them is answered only once they have all been accepted.
Clock::time_point AllAccepted(int port) {
  const RawConnection last(port, "127.2.0.1");
  last.Send("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_NE(StatusOf(last.Receive(60s)), 0) << "The server did not answer";
  return Clock::now();
}

// Connections that say nothing are kept without a thread while their address has its share, and closed soon after
// it has. Either way the other clients are answered at once, and another address keeps its share.
TEST(SilentConnections, HeldWithoutAThreadLeaveOthersServedWithinASecond) {
  struct Case {
    const char* name;
    int addresses;
    int each;
    // Of the crowd, how many may still be open a second after the server has taken all of it in.
    int heldAfterASecond;
    // The slowest answer to the others. Ten thousand connections that come again at once, as the crowd's do each time
    // the server closes them together, can fill the system's queue of connections that the server has yet to take;
    // the system drops a connection that comes then, and its client's system sends it again a second later.
    Clock::duration slowestAllowed;
  };
  const Case cases[] = {
      {"5,000 from one address", 1, 5'000, 16, 1s},
      {"10 each from 1,000 addresses", 1'000, 10, 10'000, 1500ms},
  };
  if (!MayOpen(12'000)) GTEST_SKIP() << "The system allows too few open files";
  for (const Case& crowdCase : cases) {
    const TemporaryFolder folder;
    const support::ServerProcess server(folder.Path());
    const std::string url = server.Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));

    const Clock::time_point opened = Clock::now();
    SilentCrowd crowd(port, crowdCase.addresses, crowdCase.each);
    // Come after the crowd, from an address of their own: its connections must not take their seats.
    const SilentCrowd neighbours(port, 1, 10, crowdCase.addresses);
    const Clock::time_point inPlace = AllAccepted(port);
    Bystander bystander(url);
    const bool cut = Await([&] { return crowd.Open() <= crowdCase.heldAfterASecond; }, inPlace + 1s);
    const int heldAfterASecond = crowd.Open();
    EXPECT_TRUE(cut) << crowdCase.name << ": " << heldAfterASecond << " still open";
    EXPECT_EQ(neighbours.Open(), 10) << crowdCase.name;
    // Past the time that a connection has for its first byte.
    const Clock::time_point closing = inPlace + connection::kTimeToBeginRequest + 1s;
    EXPECT_TRUE(Await([&] { return crowd.Open() == 0 && neighbours.Open() == 0; }, closing))
        << crowdCase.name << ": " << crowd.Open() << " and " << neighbours.Open() << " still open";

    crowd.KeepUpFor(4s);
    const Clock::duration slowest = bystander.Stop();
    EXPECT_LT(slowest, crowdCase.slowestAllowed) << crowdCase.name;
    EXPECT_GE(bystander.Served(), 20) << crowdCase.name;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count();
    fmt::print(
        "{}: taken in after {} ms, {} still open after a second; {} reads and sign-ups beside it, the slowest {} ms\n",
        crowdCase.name, std::chrono::duration_cast<std::chrono::milliseconds>(inPlace - opened).count(),
        heldAfterASecond, bystander.Served(), milliseconds);
    RecordProperty(std::string("SlowestMs ") + crowdCase.name, std::to_string(milliseconds));
  }
}

// A real server whose limit of open files is lowered to that many, half of them for connections that wait.
struct LimitedServer {
  explicit LimitedServer(rlim_t files) {
    const rlimit few{.rlim_cur = files, .rlim_max = files};
    EXPECT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &few, nullptr), 0);
  }
  const TemporaryFolder folder;
  const support::ServerProcess server{folder.Path()};
  const std::string url = server.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
};

// The oldest of the waiting connections make room for new ones, so that a crowd of many addresses that the server has
// no room for cannot keep a newcomer out.
TEST(SilentConnections, PastTheServersOpenFilesTheOldestMakeRoom) {
  // Half of them for waiting connections.
  const LimitedServer limited(400);
  const std::string& url = limited.url;
  const int port = limited.port;
  SilentCrowd crowd(port, 300, 1);
  std::this_thread::sleep_for(500ms);
  const int held = crowd.Open();
  EXPECT_LE(held, 200);
  EXPECT_GE(held, 150);

  Bystander bystander(url);
  crowd.KeepUpFor(2s);
  const Clock::duration slowest = bystander.Stop();
  EXPECT_LT(slowest, 1s);
  EXPECT_GE(bystander.Served(), 10);
  fmt::print("{} of 300 held; {} reads and sign-ups beside them, the slowest {} ms\n", held, bystander.Served(),
             std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
}

// Connections that have sent nothing make room before an idle kept connection, though it is newer than they are.
TEST(SilentConnections, PastTheServersOpenFilesThoseThatSentNothingMakeRoomBeforeIdleOnes) {
  // Half of them for waiting connections.
  const LimitedServer limited(400);
  const int port = limited.port;
  SilentCrowd older(port, 150, 1);
  const RawConnection idle(port, "127.0.0.9");
  ASSERT_TRUE(idle.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
  ASSERT_EQ(StatusOf(idle.ReceiveAnswer(3s)), 200);
  std::vector<std::unique_ptr<RawConnection>> newer;
  for (int n = 0; n < 60; ++n) newer.push_back(std::make_unique<RawConnection>(port, LoopbackAddress(500 + n).c_str()));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(idle.IsCut(0ms));
  // 211 for 200 places.
  EXPECT_LE(older.Open(), 139);
  ASSERT_TRUE(idle.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
  EXPECT_EQ(StatusOf(idle.ReceiveAnswer(3s)), 200);
}

// From 127.0.0.7, a sign-up whose body of 200 KB, padded with spaces, comes at 40 KB/s from the start, or the rest at
// once when hurried; and its answer.
class SlowUpload {
 public:
  explicit SlowUpload(int port) : connection(port, "127.0.0.7") {
    thread = std::thread([this] { Send(); });
  }
  SlowUpload(const SlowUpload&) = delete;
  SlowUpload& operator=(const SlowUpload&) = delete;
  ~SlowUpload() {
    if (thread.joinable()) thread.join();
  }

  void Hurry() { hurried = true; }
  bool Answered() const { return answered; }
  // Whether the server on that port has read all that it was sent so far, and so knows that it has begun.
  bool IsReadBy(int port) const { return connection.IsReadBy(port); }
  // Once answered.
  int Status() {
    thread.join();
    return StatusOf(reply);
  }

 private:
  void Send() {
    const std::string body = "{" + std::string(198'000, ' ') + "}";
    const std::string head = fmt::format(
        "POST /identitytoolkit.googleapis.com/v1/accounts:signUp?key=any HTTP/1.1\r\n"
        "Host: x\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
        body.size());
    const Clock::time_point start = Clock::now();
    size_t sent = 0;
    bool open = connection.Send(head);
    for (; open && sent + 1'000 < body.size() && !hurried; sent += 1'000) {
      open = connection.Send(std::string_view(body).substr(sent, 1'000));
      std::this_thread::sleep_until(start + (sent / 1'000 + 1) * 25ms);
    }
    // Past the server's own time for a request.
    if (open && connection.Send(std::string_view(body).substr(sent))) reply = connection.ReceiveAnswer(30s);
    answered = true;
  }

  const RawConnection connection;
  std::atomic<bool> hurried = false;
  std::atomic<bool> answered = false;
  std::string reply;
  std::thread thread;
};

// Room is made from the address that holds the most connections: a flood of one address costs another address's
// slow upload nothing, though the upload is older than every connection of the flood.
TEST(SilentConnections, PastTheServersOpenFilesTheAddressWithMostMakesRoom) {
  // 80 of them for waiting connections.
  const LimitedServer limited(160);
  const int port = limited.port;

  SlowUpload upload(port);
  // The upload is accepted, and so listed, before the flood comes.
  AllAccepted(port);
  SilentCrowd flood(port, 1, 300, 700);
  AllAccepted(port);
  // Its seats' 16 may wait up to 2 s.
  EXPECT_TRUE(Await([&] { return flood.Open() <= 80; }, Clock::now() + 10s)) << flood.Open() << " of the flood open";
  upload.Hurry();
  flood.KeepUpWhile([&] { return !upload.Answered(); });
  EXPECT_EQ(upload.Status(), 200);
}

// Beside a crowd of 30 addresses of 10 silent connections each, none past its seats, that the server has no room for
// and that comes again as it is closed, another address's slow upload and a kept connection that asks again and again
// keep their places, though both are older than every connection of the crowd: those that have sent nothing make
// room first.
TEST(SilentConnections, PastTheServersOpenFilesACrowdOfManyAddressesMakesRoomForOthers) {
  // 200 of them for waiting connections.
  const LimitedServer limited(400);
  const int port = limited.port;
  SlowUpload upload(port);
  const RawConnection kept(port, "127.0.0.10");
  const auto ask = [&] {
    return kept.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n") && StatusOf(kept.ReceiveAnswer(3s)) == 200;
  };
  std::atomic<int> answered = 0;
  std::atomic<bool> asking = true;
  // A probe every 300 ms from the first on, each of which must be answered on the same connection. The kept
  // connection asks while the upload is waited for, which may take seconds on a busy machine: idle for 2 s, it would
  // be closed with no crowd at all.
  std::thread asker([&] {
    while (asking) {
      if (!ask()) return;
      ++answered;
      std::this_thread::sleep_for(300ms);
    }
  });
  // Both have begun before the crowd comes: a connection whose first bytes the server has yet to read has sent it
  // nothing.
  const bool begun = Await([&] { return answered >= 1 && upload.IsReadBy(port); }, Clock::now() + 10s);
  if (!begun) {
    asking = false;
    asker.join();
  }
  ASSERT_TRUE(begun);
  SilentCrowd crowd(port, 30, 10, 800);
  crowd.KeepUpWhile([&] { return !upload.Answered(); });
  asking = false;
  asker.join();
  EXPECT_EQ(upload.Status(), 200);
  EXPECT_GE(answered, 10);
  EXPECT_FALSE(kept.IsCut(0ms));
}

// Many calls of one kind at once, from threads of their own spread over a few addresses, each thread calling again
// as soon as it is answered, until each has made its share or the time is up. Counts the answers by status.
class Flood {
 public:
  // From 127.6.N.1 onwards.
  Flood(const std::string& url, int network, int addresses, int threadsEach, int callsEach, Clock::duration time,
        const std::function<Reply(const Client&)>& call) {
    const Clock::time_point end = Clock::now() + time;
    std::vector<std::jthread> threads;
    for (int address = 0; address < addresses; ++address) {
      for (int thread = 0; thread < threadsEach; ++thread) {
        threads.emplace_back([&, address] {
          const Client client = Client::OverSocket(url, fmt::format("127.6.{}.{}", network, address + 1));
          for (int made = 0; made < callsEach && Clock::now() < end; ++made) {
            const int status = call(client).status;
            const std::scoped_lock lock(mutex);
            ++statuses[status];
          }
        });
      }
    }
  }

  int Count(int status) const { return statuses.contains(status) ? statuses.at(status) : 0; }
  int Total() const {
    int total = 0;
    for (const auto& [status, count] : statuses) total += count;
    return total;
  }

 private:
  std::mutex mutex;
  std::map<int, int> statuses;
};

// A password is hashed only once a request has passed every cheaper check, and hashes have a bounded queue; without
// either, made-up codes and tokens hashed one after another while every thread of the server waited its turn.
TEST(CostlyCalls, MadeUpCodesAndTokensLeaveOthersServed) {
  struct Case {
    const char* name;
    std::string action;
    Json request;
    std::string reason;
  };
  const Case cases[] = {
      {"a reset with a made-up code",
       "resetPassword",
       {{"oobCode", "made-up"}, {"newPassword", "a-new-secret"}},
       "INVALID_OOB_CODE"},
      {"a new password with a made-up token",
       "update",
       {{"idToken", "made.up.token"}, {"password", "a-new-secret"}},
       "INVALID_ID_TOKEN"},
      {"a sign-up with a made-up token",
       "signUp",
       {{"idToken", "made.up.token"}, {"email", "a@example.org"}, {"password", "a-new-secret"}},
       "INVALID_ID_TOKEN"},
  };
  const TemporaryFolder folder;
  // The bystanders of all the cases sign up from one address.
  const support::ServerProcess server(folder.Path(), {"--sign-ups-per-minute", "0"});
  for (const Case& flooding : cases) {
    // 256 from one address, 32 at once, and 256 at once from 8 addresses.
    for (const int addresses : {1, 8}) {
      Bystander bystander(server.Url());
      const Flood flood(server.Url(), 0, addresses, 32, 8 / addresses, 20s, [&](const Client& client) {
        const Reply reply = client.Accounts(flooding.action, flooding.request);
        EXPECT_EQ(reply.Reason(), flooding.reason);
        return reply;
      });
      const Clock::duration slowest = bystander.Stop();
      EXPECT_EQ(flood.Total(), 256) << flooding.name;
      EXPECT_LT(slowest, 1s) << flooding.name << " from " << addresses;
      EXPECT_GE(bystander.Served(), 1) << flooding.name << " from " << addresses;
      fmt::print("{}, 256 times from {} addresses: {} reads and sign-ups beside them, the slowest {} ms\n",
                 flooding.name, addresses, bystander.Served(),
                 std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
    }
  }
}

// Mails of one kind to one account come a few an hour, whoever asks; guessed passwords are limited by account and
// by address. Without the limits, 32 clients of one address asking for 10 s wrote 8,192 mails to one account. 32 ask
// at once, from one address and then from 8.
TEST(CostlyCalls, AFloodOfResetMailsAndGuessesForOneAccountReachesItOnlyAFewTimes) {
  const TemporaryFolder folder;
  const support::ServerProcess server(folder.Path(), {"--sign-ups-per-minute", "0"});
  const Client owner = Client::OverSocket(server.Url(), "127.0.0.9");
  owner.SignUp({{"email", "ann@example.org"}, {"password", "a-secret"}});
  const auto mails = [&] {
    const std::filesystem::path outbox = folder.Path() / "outbox";
    return std::filesystem::exists(outbox) ? std::distance(std::filesystem::directory_iterator(outbox), {}) : 0;
  };
  for (const int addresses : {1, 8}) {
    Bystander bystander(server.Url());
    const Flood flood(server.Url(), addresses, addresses, 32 / addresses, 1'000'000, 5s, [](const Client& client) {
      const Reply reply =
          client.Accounts("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "ann@example.org"}});
      if (reply.status == 200) EXPECT_EQ(reply.Parsed()["email"], "ann@example.org");
      return reply;
    });
    const Clock::duration slowest = bystander.Stop();
    EXPECT_EQ(flood.Count(200) + flood.Count(429), flood.Total());
    // Each address's 20 at once, then one every 3 s.
    EXPECT_LE(flood.Count(200), addresses * 22);
    EXPECT_LT(slowest, 1s) << addresses;
    EXPECT_GE(bystander.Served(), 20) << addresses;
    fmt::print(
        "Reset mails from {} addresses for 5 s: {} asked, {} answered 200, {} mails so far; the slowest of {} "
        "reads and sign-ups beside them {} ms\n",
        addresses, flood.Total(), flood.Count(200), mails(), bystander.Served(),
        std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
  }
  EXPECT_EQ(mails(), 3);

  Bystander bystander(server.Url());
  const Flood guesses(server.Url(), 9, 8, 32, 1, 20s, [](const Client& client) {
    return client.Accounts("signInWithPassword", {{"email", "ann@example.org"}, {"password", "guessed"}});
  });
  const Clock::duration slowest = bystander.Stop();
  // The account's 10 a minute from each address, less those that found the queue of hashes full.
  EXPECT_LE(guesses.Count(400), 80);
  EXPECT_GE(guesses.Count(400), 1);
  EXPECT_EQ(guesses.Count(400) + guesses.Count(429), 256);
  EXPECT_LT(slowest, 1s);
  EXPECT_EQ(owner.Accounts("signInWithPassword", {{"email", "ann@example.org"}, {"password", "a-secret"}}).status, 200)
      << "The guessers' addresses are held back, not the player's";
}

// 256 addresses, each within its own limits (20 at once, then one every 3 s), sending wrong passwords for accounts of
// others, while a player signs in with the right one every second and a new player signs up every second. Before
// the queue of hashes was shared by address, players' sign-ins were refused 11 of 19 times, sign-ups 3 of 10.
TEST(CostlyCalls, WrongPasswordsFromManyAddressesLeavePlayersTheirPlace) {
  const TemporaryFolder folder;
  const support::ServerProcess server(folder.Path(), {"--sign-ups-per-minute", "0"});
  const std::string url = server.Url();
  // Eight, so that no account's bound from all addresses holds the flood back before it reaches the hashes.
  for (int other = 0; other < 8; ++other) {
    Client::OverSocket(url, "127.0.0.8")
        .SignUp({{"email", fmt::format("other{}@example.org", other)}, {"password", "a-secret"}});
  }
  const Client player = Client::OverSocket(url, "127.0.0.9");
  player.SignUp({{"email", "ann@example.org"}, {"password", "a-secret"}});
  const Client newcomer = Client::OverSocket(url, "127.0.0.10");

  std::atomic<bool> stopped = false;
  std::atomic<int> guesses = 0;
  std::atomic<int> guessesHashed = 0;
  std::vector<std::jthread> flood;
  for (int address = 0; address < 256; ++address) {
    for (int thread = 0; thread < 2; ++thread) {
      flood.emplace_back([&, address] {
        const Client client = Client::OverSocket(url, LoopbackAddress(address));
        const Json guess = {{"email", fmt::format("other{}@example.org", address % 8)}, {"password", "guessed"}};
        for (int made = 0; !stopped; ++made) {
          guessesHashed += client.Accounts("signInWithPassword", guess).Reason() == "INVALID_PASSWORD";
          ++guesses;
          // Each thread half of its address's share.
          for (int tenth = 0; made >= 10 && tenth < 60 && !stopped; ++tenth) std::this_thread::sleep_for(100ms);
        }
      });
    }
  }
  std::this_thread::sleep_for(1s);
  int signedIn = 0;
  int signedUp = 0;
  constexpr int kTries = 15;
  for (int time = 0; time < kTries; ++time) {
    const Reply in = player.Accounts("signInWithPassword", {{"email", "ann@example.org"}, {"password", "a-secret"}});
    signedIn += in.status == 200;
    const Reply up =
        newcomer.Accounts("signUp", {{"email", fmt::format("new{}@example.org", time)}, {"password", "a-secret"}});
    signedUp += up.status == 200;
    std::this_thread::sleep_for(1s);
  }
  stopped = true;
  flood.clear();
  fmt::print(
      "{} wrong passwords from 256 addresses, {} of them hashed; the player signed in {} of {} times and a new "
      "player signed up {} of {}\n",
      guesses.load(), guessesHashed.load(), signedIn, kTries, signedUp, kTries);
  EXPECT_GE(guessesHashed, 20) << "The flood reached the hashes";
  EXPECT_EQ(signedIn, kTries);
  EXPECT_EQ(signedUp, kTries);
}

// A log shipper that restarts leaves standard error a pipe without a reader: each line then fails with EPIPE.
TEST(ClosedLog, TheServerServesOnWhenTheReaderOfItsLogGoes) {
  const TemporaryFolder folder;
  const std::filesystem::path pipe = folder.Path() / "log";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  // As a service manager starts it; this process ignores the signal, and the server would inherit that.
  const auto ignored = std::signal(SIGPIPE, SIG_DFL);
  support::ServerProcess server(folder.Path() / "data", {}, pipe);
  std::signal(SIGPIPE, ignored);
  Bystander bystander(server.Url());
  close(reader);

  const Client client = Client::OverSocket(server.Url(), "127.0.0.5");
  const User user = client.SignUp();
  int answered = 0;
  for (int request = 0; request < 200; ++request)
    answered += client.Get(kDocuments + "/Users/" + user.id, user).status == 404;
  EXPECT_EQ(answered, 200);
  const Clock::duration slowest = bystander.Stop();
  EXPECT_LT(slowest, 1s);
  EXPECT_GE(bystander.Served(), 1);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// Connections from many addresses that each send a head at once and then, every half second, a piece more. Each that
// the server closes is opened again, as a client that means harm would do.
class SlowCrowd {
 public:
  SlowCrowd(int port, int addresses, int each, std::string head, std::string piece)
      : port(port), head(std::move(head)), piece(std::move(piece)) {
    for (int address = 0; address < addresses; ++address) {
      for (int n = 0; n < each; ++n) members.push_back({LoopbackAddress(address)});
    }
    for (Member& member : members) Open(member);
    thread = std::thread([this] {
      while (!stopped) {
        std::this_thread::sleep_for(500ms);
        for (Member& member : members) Step(member);
      }
    });
  }

  ~SlowCrowd() { Stop(); }

  void Stop() {
    stopped = true;
    if (thread.joinable()) thread.join();
  }

  // The longest that the server kept one of them, to within half a second, and how many it closed.
  Clock::duration LongestHeld() const { return longest; }
  int Closed() const { return closed; }

 private:
  struct Member {
    std::string address;
    std::unique_ptr<RawConnection> connection;
    Clock::time_point opened;
  };

  void Open(Member& member) const {
    try {
      member.connection = std::make_unique<RawConnection>(port, member.address.c_str());
      member.opened = Clock::now();
      member.connection->Send(head);
    } catch (const std::runtime_error&) {
      member.connection.reset();  // Tried again on the next round.
    }
  }

  void Step(Member& member) {
    if (member.connection && !member.connection->IsCut(0ms)) {
      if (!piece.empty()) member.connection->Send(piece);
      return;
    }
    if (member.connection) {
      longest = std::max(longest.load(), Clock::now() - member.opened);
      ++closed;
    }
    Open(member);
  }

  int port;
  std::string head;
  std::string piece;
  std::vector<Member> members;
  std::atomic<Clock::duration> longest{};
  std::atomic<int> closed = 0;
  std::atomic<bool> stopped = false;
  std::thread thread;
};

// From 8 addresses x 16, clients that are slow to send the rest of their requests, or send a head that a parser could
// wait on for ever. They hold no thread, and the server closes them soon, so that the others are answered at once.
TEST(SlowClients, ThatSendSlowlyOrStrangelyLeaveOthersServedWithinASecond) {
  const std::string post = "POST /probe HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n";
  const struct {
    const char* name;
    std::string head;
    std::string piece;
    // How long the server keeps one, measured to within half a second.
    Clock::duration heldAtMost;
  } cases[] = {
      {"a body of a byte each half second", post + "\r\n", "x", 4500ms},
      {"a body asked to continue and never sent", post + "Expect: 100-continue\r\n\r\n", "", 4500ms},
      // The parser itself refuses a bare line feed inside a line of the head, but waits on one that ends the last.
      {"a head ended by a line feed alone", "GET /probe HTTP/1.1\r\nHost: x\r\n\n", "", 1s},
  };
  for (const auto& crowdCase : cases) {
    const TemporaryFolder folder;
    const support::ServerProcess server(folder.Path());
    const std::string url = server.Url();
    Bystander bystander(url);
    SlowCrowd crowd(std::stoi(url.substr(url.rfind(':') + 1)), 8, 16, crowdCase.head, crowdCase.piece);
    std::this_thread::sleep_for(8s);
    crowd.Stop();
    const Clock::duration slowest = bystander.Stop();
    EXPECT_LT(slowest, 1s) << crowdCase.name;
    EXPECT_GE(bystander.Served(), 20) << crowdCase.name;
    EXPECT_GE(crowd.Closed(), 128) << crowdCase.name;
    EXPECT_LE(crowd.LongestHeld(), crowdCase.heldAtMost) << crowdCase.name;
    fmt::print("{}: {} closed, each kept {} ms at most; {} reads and sign-ups beside them, the slowest {} ms\n",
               crowdCase.name, crowd.Closed(),
               std::chrono::duration_cast<std::chrono::milliseconds>(crowd.LongestHeld()).count(), bystander.Served(),
               std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
  }
}

// A line of the process's status, in KiB, if it can be read: "VmRSS:" for what it holds now, "VmHWM:" for the most
// that it has held at once.
std::optional<std::int64_t> MemoryOf(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
  }
  return std::nullopt;
}

std::optional<std::int64_t> PeakMemoryOf(pid_t process) { return MemoryOf(process, "VmHWM:"); }

// The sanitizers' own memory would be measured with the server's.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif
#if __has_feature(thread_sanitizer)
constexpr bool kUnderThreadSanitizer = true;
#else
constexpr bool kUnderThreadSanitizer = false;
#endif

TEST(HostileBurst, SignUpsAtOnceKeepTheServerSmall) {
  if (kUnderSanitizer) GTEST_SKIP() << "The sanitizer's own memory would be measured";
  const TemporaryFolder folder;
  support::ServerProcess server(folder.Path(), {"--sign-ups-per-minute", "0", "--costly-calls-per-minute", "0"});
  const std::optional<std::int64_t> atStart = MemoryOf(server.Pid(), "VmRSS:");
  ASSERT_TRUE(atStart) << "The server's memory could not be read";
  ASSERT_GT(*atStart, 1'000) << "A server that holds less than 1 MB was not read right";
  const Client client = Client::OverSocket(server.Url());
  std::vector<std::thread> players;
  std::atomic<int> signedUp = 0;
  std::atomic<int> toldToWait = 0;
  for (int n = 0; n < 64; ++n) {
    players.emplace_back([&, n] {
      const Json request = {{"email", fmt::format("player{}@example.org", n)}, {"password", "a-password"}};
      const int status = client.Accounts("signUp", request).status;
      ++(status == 200 ? signedUp : toldToWait);
      if (status != 200) EXPECT_EQ(status, 429);
    });
  }
  for (std::thread& player : players) player.join();
  // One is hashed at a time while 4 wait; the others are told at once to try again.
  EXPECT_EQ(signedUp + toldToWait, 64);
  EXPECT_GE(signedUp, 5);
  const std::optional<std::int64_t> peak = PeakMemoryOf(server.Pid());
  ASSERT_TRUE(peak) << "The server's peak memory could not be read";
  // The peak of a process can be no less than what it held at any moment.
  EXPECT_GE(*peak, *atStart);
  RecordProperty("PeakKiB", std::to_string(*peak));
  EXPECT_LT(*peak, 125'000);  // 128 MB
}

// 128 clients of 8 addresses that ask for 16 MB of documents (four of 1 MB, each named four times) and never read
// the answer, asking again each time that the server closes one.
TEST(SlowClients, ThatNeverReadALargeAnswerKeepTheServerSmall) {
  if (kUnderSanitizer) GTEST_SKIP() << "The sanitizer's own memory would be measured";
  const TemporaryFolder folder;
  const support::ServerProcess server(folder.Path());
  const std::string url = server.Url();
  const Client client = Client::OverSocket(url);
  const User owner = client.SignUp();
  Json names = Json::array();
  for (int part = 0; part < 4; ++part) {
    const std::string path = fmt::format("Users/{}/Parts/{}", owner.id, part);
    ASSERT_EQ(client.Commit(owner, {Set(path, {{"data", Text(std::string(1'000'000, 'a' + part))}})}).status, 200);
    for (int n = 0; n < 4; ++n) names.push_back(kNames + path);
  }
  const std::string body = Json{{"documents", names}}.dump();
  const Reply whole = client.Post(kDocuments + ":batchGet", body, owner);
  ASSERT_EQ(whole.status, 200) << whole.body.substr(0, 200);
  ASSERT_GT(whole.body.size(), 16'000'000u);

  Bystander bystander(url);
  const std::string request = fmt::format(
      "POST {}:batchGet HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      kDocuments, owner.token, body.size(), body);
  SlowCrowd crowd(std::stoi(url.substr(url.rfind(':') + 1)), 8, 16, request, "");
  std::this_thread::sleep_for(8s);
  crowd.Stop();
  const Clock::duration slowest = bystander.Stop();
  const std::optional<std::int64_t> peak = PeakMemoryOf(server.Pid());
  ASSERT_TRUE(peak) << "The server's peak memory could not be read";
  EXPECT_LT(*peak, 1'000'000);  // 1 GB
  EXPECT_LT(slowest, 1s);
  EXPECT_GE(bystander.Served(), 20);
  fmt::print(
      "{} unread answers closed; the server's peak {} MB; {} reads and sign-ups beside them, the slowest {} ms\n",
      crowd.Closed(), *peak / 1000, bystander.Served(),
      std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
}

// A request for documents of that many MB in all (1 MB each, each named that many times), as bytes to send.
std::string LargeRead(const Client& client, int megabytes) {
  const User owner = client.SignUp();
  Json names = Json::array();
  for (int part = 0; part < 4; ++part) {
    const std::string path = fmt::format("Users/{}/Parts/{}", owner.id, part);
    EXPECT_EQ(client.Commit(owner, {Set(path, {{"data", Text(std::string(1'000'000, 'a' + part))}})}).status, 200);
  }
  for (int n = 0; n < megabytes; ++n) names.push_back(kNames + fmt::format("Users/{}/Parts/{}", owner.id, n % 4));
  const std::string body = Json{{"documents", names}}.dump();
  return fmt::format(
      "POST {}:batchGet HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      kDocuments, owner.token, body.size(), body);
}

// Readers that stop reading are given up on and reset, so that the kernel does not keep sending them what they never
// took: 10 such held 37 MB of its memory for over a minute when their connections were only closed.
TEST(SlowClients, ThatAreGivenUpOnLeaveNothingInTheKernel) {
  const TemporaryFolder folder;
  const support::ServerProcess server(folder.Path());
  const std::string url = server.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  const std::string request = LargeRead(Client::OverSocket(url), 7);
  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int n = 0; n < 10; ++n) {
    readers.push_back(std::make_unique<RawConnection>(port, LoopbackAddress(n).c_str()));
    readers.back()->Send(request);
  }
  // Looked at until it comes true, for at most that long.
  const auto within = [](Clock::duration time, const std::function<bool()>& done) {
    for (const Clock::time_point end = Clock::now() + time; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
      if (done()) return true;
    }
    return done();
  };
  // All begun within a second, or several under a sanitizer, which builds the answers slower.
  EXPECT_TRUE(within(kUnderSanitizer ? 3s : 1s, [&] { return PeersSentTo(port).size() == 10u; }))
      << "answers held in the kernel while the readers are waited for";
  // Given up on after 5 to 6 s, well before the answers' 10 s.
  EXPECT_TRUE(within(7s, [&] { return PeersSentTo(port).empty(); })) << PeersSentTo(port).size() << " still held";
}

// Answers past the bound of their address are kept while their clients take them at full speed: 32 clients of one
// address reading 12 MB each, again and again.
TEST(SlowClients, LargeAnswersReadAtFullSpeedAreNeverCut) {
  if (kUnderThreadSanitizer) GTEST_SKIP() << "Under ThreadSanitizer the server writes too slowly for the answers' time";
  const TemporaryFolder folder;
  const support::ServerProcess server(folder.Path());
  const std::string url = server.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  const std::string request = LargeRead(Client::OverSocket(url), 12);
  std::atomic<int> whole = 0;
  std::atomic<int> cut = 0;
  std::vector<std::jthread> clients;
  for (int n = 0; n < 32; ++n) {
    clients.emplace_back([&] {
      for (int round = 0; round < 4; ++round) {
        // As fast as a client on a good network takes it, with the window that it has, which is longer than
        // loopback's instant.
        const RawConnection connection(port, "127.0.0.1", 256 << 10);
        connection.Send(request);
        const std::string answer = connection.ReceiveAnswerAt(32 << 20, 30s);
        ++(StatusOf(answer) == 200 && answer.size() > 12'000'000 ? whole : cut);
      }
    });
  }
  clients.clear();
  EXPECT_EQ(whole, 128);
  EXPECT_EQ(cut, 0);
}

// Of the heap, what allocations hold now: not what the process keeps of memory freed, which it may reuse without
// giving it back.
size_t HeapInUse() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// 64 clients of 32 addresses, each sending a body of 900 KB at once and then reading its answer at 2 KiB/s, so that
// the answers wait together: a body is let go of once its request is handled, not held through its answer.
TEST_F(HostileClient, BodiesAreLetGoOfWhileTheirAnswersWait) {
  const SocketServer server(*router);
  const User owner = client.SignUp();
  const std::string path = "Users/" + owner.id;
  // An answer of 32 KB, more than a reader's buffer takes, and less than one that keeps its handler's place.
  ASSERT_EQ(client.Commit(owner, {Set(path, {{"data", Text(std::string(32'000, 'a'))}})}).status, 200);
  const std::string body = Json{{"documents", {kNames + path}}}.dump() + std::string(900'000, ' ');
  const std::string request = fmt::format(
      "POST {}:batchGet HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      kDocuments, owner.token, body.size(), body);
  const size_t before = HeapInUse();
  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int n = 0; n < 64; ++n)
    readers.push_back(std::make_unique<RawConnection>(server.Port(), LoopbackAddress(n / 2).c_str(), 4096));
  std::vector<std::jthread> reading;
  std::atomic<int> begun = 0;
  const Clock::time_point start = Clock::now();
  for (const auto& reader : readers) {
    reading.emplace_back([&reader = *reader, &request, &begun] {
      reader.Send(request);
      const Clock::time_point end = Clock::now() + 20s;
      std::string first;
      while ((first = reader.ReceiveAnswerAt(2 << 10, 100ms)).empty() && Clock::now() < end) {
      }
      begun += !first.empty();
      reader.ReceiveAnswerAt(2 << 10, 12s);
    });
  }
  // Each answer handled and begun, and waiting for its reader, which takes 10 s to be given up on.
  for (const Clock::time_point end = Clock::now() + 20s; begun < 64 && Clock::now() < end;)
    std::this_thread::sleep_for(10ms);
  ASSERT_EQ(begun, 64) << "answers begun";
  const std::int64_t held = static_cast<std::int64_t>(HeapInUse()) - static_cast<std::int64_t>(before);
  for (const auto& reader : readers) reader->StopReceiving();
  fmt::print("64 answers waiting after {} ms, each after a body of 900 KB: {} MB more held than before\n",
             std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), held / 1'000'000);
  // The bodies would be 58 MB.
  EXPECT_LT(held, 29'000'000);
}

// Many requests with large bodies at once, from many addresses or from one, with the log on: what waits is bounded,
// and the server stays under 1 GB.
TEST(SlowClients, LargeBodiesAtOnceKeepTheServerSmall) {
  if (kUnderSanitizer) GTEST_SKIP() << "The sanitizer's own memory would be measured";
  const struct {
    int addresses;
    int each;
  } cases[] = {{192, 2}, {1, 800}};
  for (const auto& [addresses, each] : cases) {
    const TemporaryFolder folder;
    const support::ServerProcess server(folder.Path() / "data", {}, folder.Path() / "log");
    const std::string url = server.Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const Client client = Client::OverSocket(url);
    const User user = client.SignUp();
    const std::string body =
        Json{{"writes", {Set("Users/" + user.id, {{"data", Text(std::string(900'000, 'a'))}})}}}.dump();
    const std::string request = fmt::format(
        "POST {}:commit HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        kDocuments, user.token, body.size(), body);
    std::atomic<int> answered = 0;
    std::vector<std::jthread> senders;
    for (int address = 0; address < addresses; ++address) {
      for (int n = 0; n < each; ++n) {
        senders.emplace_back([&, address] {
          const RawConnection connection(port, LoopbackAddress(address).c_str());
          connection.Send(request);
          answered += StatusOf(connection.ReceiveAnswer(30s)) != 0;
        });
      }
    }
    senders.clear();
    const std::optional<std::int64_t> peak = PeakMemoryOf(server.Pid());
    ASSERT_TRUE(peak);
    fmt::print("{} addresses x {} commits of 900 KB: {} answered, the server's peak {} MB\n", addresses, each,
               answered.load(), *peak / 1000);
    EXPECT_EQ(answered, addresses * each);
    EXPECT_LT(*peak, 1'000'000);  // 1 GB
  }
}

}  // namespace
}  // namespace backend::test
