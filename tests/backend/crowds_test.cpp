#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "backend/fixture.h"
#include "backend/front/reception.h"
#include "backend/raw_connection.h"
#include "support/server_process.h"

// Crowds of many addresses against a real server, each beside a well-behaved client of another address that must be
// served. They measure times and memory, and so run while no other test does.
namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using support::ServerProcess;

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// "127.7.0.1" onwards, an address of the loopback network for each number.
std::string CrowdAddress(int number) { return fmt::format("127.7.{}.{}", number / 250, number % 250 + 1); }

// Under a sanitizer the server holds the sanitizer's own memory beside its own, and runs several times slower.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif
constexpr int kSlowdown = kUnderSanitizer ? 5 : 1;
#if __has_feature(thread_sanitizer)
constexpr bool kUnderThreadSanitizer = true;
#else
constexpr bool kUnderThreadSanitizer = false;
#endif

long long Milliseconds(Clock::duration duration) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// A line of the process's status, in KiB: "VmRSS:" for what it holds now, "VmHWM:" for the most it has held at once.
std::optional<std::int64_t> MemoryOf(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
  }
  return std::nullopt;
}

// The most that the process holds at any of its samples, taken every 20 ms until it is destroyed.
class MemorySampler {
 public:
  explicit MemorySampler(pid_t process)
      : thread([this, process](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            if (const auto resident = MemoryOf(process, "VmRSS:")) most = std::max(most.load(), *resident);
            std::this_thread::sleep_for(20ms);
          }
        }) {}

  // Stops sampling and checks that the process held less than 1 GB, at its samples and at its peak, unless a sanitizer
  // adds its own; gives the most that it held, in MB.
  std::int64_t CheckUnder1GB(pid_t process) {
    thread.request_stop();
    thread.join();
    const std::optional<std::int64_t> peak = MemoryOf(process, "VmHWM:");
    EXPECT_TRUE(peak) << "The server's memory could not be read";
    if (!kUnderSanitizer) {
      EXPECT_LT(most, 1'000'000);  // KiB
      EXPECT_LT(peak.value_or(0), 1'000'000);
    }
    return std::max(most.load(), peak.value_or(0)) / 1000;
  }

 private:
  std::atomic<std::int64_t> most = 0;
  std::jthread thread;
};

// The kernel's memory for all TCP sockets, in pages, the figure that its tcp_mem limits.
std::int64_t TcpMemoryPages() {
  std::ifstream sockstat("/proc/net/sockstat");
  for (std::string line; std::getline(sockstat, line);) {
    const size_t at = line.find(" mem ");
    if (line.starts_with("TCP:") && at != std::string::npos) return std::stoll(line.substr(at + 5));
  }
  return -1;
}

// What the kernel still holds to send from the sockets of a local port to one peer's address, in bytes, as it lists
// its IPv4 sockets; -1 if it cannot be read.
std::int64_t UnsentFrom(int port, const char* peer) {
  std::ifstream sockets("/proc/net/tcp");
  if (!sockets) return -1;
  // The kernel writes an address as the number in network order, in hexadecimal, and the port after a colon.
  const std::string local = fmt::format(":{:04X}", port);
  const std::string remote = fmt::format("{:08X}:", inet_addr(peer));
  std::int64_t unsent = 0;
  std::string line;
  std::getline(sockets, line);
  while (std::getline(sockets, line)) {
    std::istringstream fields(line);
    std::string number, localAddress, remoteAddress, state, queues;
    fields >> number >> localAddress >> remoteAddress >> state >> queues;
    if (localAddress.ends_with(local) && remoteAddress.starts_with(remote))
      unsent += std::stoll(queues.substr(0, queues.find(':')), nullptr, 16);
  }
  return unsent;
}

// The server's standard error as a pipe that a thread of the test reads as it comes, as a log shipper would.
class LogPipe {
 public:
  explicit LogPipe(const std::filesystem::path& path) {
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("Cannot make a pipe");
    descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("Cannot open a pipe");
    thread = std::jthread([this](const std::stop_token& stop) { Read(stop); });
  }
  LogPipe(const LogPipe&) = delete;
  LogPipe& operator=(const LogPipe&) = delete;
  ~LogPipe() {
    thread.request_stop();
    thread.join();
    close(descriptor);
  }

  // The lines of requests to that path so far, by their status ("200", "given-up"...).
  std::map<std::string, int> Statuses(std::string_view path) {
    const std::string marked = fmt::format(" {} ", path);
    std::map<std::string, int> statuses;
    const std::scoped_lock lock(mutex);
    for (const std::string& line : lines) {
      const size_t at = line.find(marked);
      if (at == std::string::npos) continue;
      const size_t from = at + marked.size();
      ++statuses[line.substr(from, line.find(' ', from) - from)];
    }
    return statuses;
  }

  // How many of them.
  int Count(std::string_view path) {
    int count = 0;
    for (const auto& [status, lines] : Statuses(path)) count += lines;
    return count;
  }

  // A line comes once its answer has been taken, a moment after its client has it: waits for that many, for 5 s at
  // most, and gives how many came.
  int AwaitCount(std::string_view path, int count) {
    const Clock::time_point end = Clock::now() + 5s;
    while (Count(path) < count && Clock::now() < end) std::this_thread::sleep_for(20ms);
    return Count(path);
  }

 private:
  void Read(const std::stop_token& stop) {
    std::array<char, 1 << 16> buffer{};
    std::string partial;
    while (!stop.stop_requested()) {
      pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
      const ssize_t count = poll(&ready, 1, 50) > 0 ? read(descriptor, buffer.data(), buffer.size()) : -1;
      if (count <= 0) {
        // Before the server opens it for writing, the pipe reads as ended.
        if (count == 0) std::this_thread::sleep_for(10ms);
        continue;
      }
      partial.append(buffer.data(), static_cast<size_t>(count));
      const std::scoped_lock lock(mutex);
      for (size_t end = partial.find('\n'); end != std::string::npos; end = partial.find('\n')) {
        lines.push_back(partial.substr(0, end));
        partial.erase(0, end + 1);
      }
    }
  }

  int descriptor = -1;
  std::mutex mutex;
  std::vector<std::string> lines;
  std::jthread thread;
};

// From 127.0.0.2, again and again: a read of its own document and a sign-up, each of which must be answered 200 within
// a second. The server is to allow sign-ups without a limit by address. Its client waits longer than Stop ever allows
// (10 s, five times that under a sanitizer), so that a slow answer shows as slow and not as a refusal.
class Bystander {
 public:
  explicit Bystander(const std::string& url)
      : client(Client::OverSocket(url, "127.0.0.2", 60s)), user(client.SignUp()) {
    EXPECT_EQ(client.Commit(user, {Set("Users/" + user.id, {{"name", Text("Ann")}})}).status, 200);
    thread = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        for (const bool reads : {true, false}) {
          const Clock::time_point start = Clock::now();
          const int status = reads ? client.Get(kDocuments + "/Users/" + user.id, user).status
                                   : client.Accounts("signUp", Json::object()).status;
          slowest = std::max(slowest.load(), Clock::now() - start);
          ++(status == 200 ? served : refused);
          if (status != 200) ADD_FAILURE() << (reads ? "A read" : "A sign-up") << " was answered " << status;
        }
        std::this_thread::sleep_for(50ms);
      }
    });
  }

  // Counts its answers from here on, as a crowd that it was begun before comes.
  void Begin() {
    slowest = Clock::duration();
    served = 0;
    refused = 0;
  }

  // Checks that it was served, each answer within that time (under a sanitizer, five times it), and says how. It asks
  // ten times at least, however soon a crowd that it began beside is gone.
  void Stop(std::string_view beside, Clock::duration within = 1s) {
    for (const Clock::time_point end = Clock::now() + 60s; served + refused < 10 && Clock::now() < end;)
      std::this_thread::sleep_for(10ms);
    thread.request_stop();
    thread.join();
    EXPECT_LT(slowest.load(), within * kSlowdown) << beside;
    EXPECT_GE(served, 10) << beside;
    EXPECT_EQ(refused, 0) << beside;
    fmt::print("Beside {}: {} reads and sign-ups answered 200, the slowest in {} ms\n", beside, served.load(),
               Milliseconds(slowest));
  }

 private:
  const Client client;
  const User user;
  std::atomic<Clock::duration> slowest{};
  std::atomic<int> served = 0;
  std::atomic<int> refused = 0;
  std::jthread thread;
};

// Clients of their own threads, each from its address, that start together, and the statuses of their answers.
class Crowd {
 public:
  // `call` is given the client and the number of the member; it makes its calls and gives their statuses.
  Crowd(int members, const std::function<std::string(int)>& addressOf,
        const std::function<std::vector<int>(const Client&, int)>& call, const std::string& url) {
    std::latch ready(members + 1);
    std::vector<std::jthread> threads;
    for (int member = 0; member < members; ++member) {
      threads.emplace_back([&, member] {
        const Client client = Client::OverSocket(url, addressOf(member));
        ready.arrive_and_wait();
        for (const int status : call(client, member)) {
          const std::scoped_lock lock(mutex);
          ++statuses[status];
        }
      });
    }
    ready.arrive_and_wait();
  }

  int Count(int status) const { return statuses.contains(status) ? statuses.at(status) : 0; }
  std::string Shown() const {
    std::string shown;
    for (const auto& [status, count] : statuses) shown += fmt::format("{} answered {}; ", count, status);
    return shown;
  }

 private:
  std::mutex mutex;
  std::map<int, int> statuses;
};

// The server allows sign-ups without a limit, for the bystander's.
std::vector<std::string> Unlimited(std::vector<std::string> more = {}) {
  more.insert(more.end(), {"--sign-ups-per-minute", "0"});
  return more;
}

// Whether a wait ends before its time is up.
bool Await(const std::function<bool()>& done, Clock::duration within) {
  for (const Clock::time_point end = Clock::now() + within; !done();) {
    if (Clock::now() >= end) return done();
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Lowers the server's limit of open files to that many, half of them for connections that wait.
void LimitOpenFiles(const ServerProcess& server, rlim_t files) {
  const rlimit few{.rlim_cur = files, .rlim_max = files};
  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &few, nullptr), 0);
}

// 256 addresses each keeping two of the largest queries, 300 profiles, under way for 6 s. The handlers' queue is
// taken in turn by address, so that the bystander's requests go before those of the crowd's busy addresses.
TEST(Crowds, LargeQueriesOf256AddressesLeaveABystanderServed) {
  const TemporaryFolder folder;
  const ServerProcess server(folder.Path(), Unlimited());
  const Client client = Client::OverSocket(server.Url());
  const User owner = client.SignUp();
  std::vector<Json> profiles;
  for (int n = 0; n < 300; ++n)
    profiles.push_back(Set(fmt::format("User-Profiles/p{}", n),
                           {{"Elo", Integer(n)}, {"name", Text(std::string(1'500, 'a' + n % 26))}}));
  ASSERT_EQ(client.Commit(owner, profiles).status, 200);
  const std::string query = R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}],)"
                            R"("orderBy":[{"field":{"fieldPath":"Elo"},"direction":"DESCENDING"}],"limit":300}})";
  const Reply whole = client.Post(kDocuments + ":runQuery", query, owner);
  ASSERT_EQ(whole.status, 200);
  ASSERT_EQ(whole.Parsed().size(), 300u);

  Bystander bystander(server.Url());
  const Clock::time_point end = Clock::now() + 6s;
  const Crowd crowd(
      512, [](int member) { return CrowdAddress(member / 2); },
      [&](const Client& member, int) {
        std::vector<int> statuses;
        while (Clock::now() < end) statuses.push_back(member.Post(kDocuments + ":runQuery", query, owner).status);
        return statuses;
      },
      server.Url());
  bystander.Stop("512 queries of 256 addresses");
  EXPECT_GE(crowd.Count(200), 512) << crowd.Shown();
  fmt::print("The crowd: {}\n", crowd.Shown());
}

// The body of a commit of 900 KB, as a player's largest save. Made before a crowd sends it: made by each of hundreds of
// the test's threads at once, it took so much of the machine that the bystander's client, in the same process, sent
// its request more than 2 s after it connected, and the server rightly closed a connection that had sent nothing.
std::string LargeCommit(const User& user) {
  return Json{{"writes", {Set("Users/" + user.id, {{"save", Text(std::string(900'000, 's'))}})}}}.dump();
}

// 192 addresses each sending two 900 KB commits at once, twice, with the request log on: what the log keeps of a
// request holds none of its body, and the bodies are bounded by address and in all.
TEST(Crowds, LargeCommitsOf192AddressesWithTheLogOnKeepTheServerUnder1GB) {
  const TemporaryFolder folder;
  LogPipe log(folder.Path() / "log");
  const ServerProcess server(folder.Path() / "data", Unlimited(), folder.Path() / "log");
  Bystander bystander(server.Url());
  MemorySampler sampler(server.Pid());
  const Client signer = Client::OverSocket(server.Url(), "127.0.0.3");
  std::vector<User> users;
  std::vector<std::string> commits;
  for (int address = 0; address < 192; ++address) {
    users.push_back(signer.SignUp());
    commits.push_back(LargeCommit(users.back()));
  }
  const Crowd crowd(
      384, [](int member) { return CrowdAddress(member / 2); },
      [&](const Client& member, int number) {
        const User& user = users[number / 2];
        const std::string& commit = commits[number / 2];
        return std::vector{member.Post(kDocuments + ":commit", commit, user).status,
                           member.Post(kDocuments + ":commit", commit, user).status};
      },
      server.Url());
  // Its sign-ups are writes, which take their turns with the crowd's.
  bystander.Stop("768 commits of 900 KB from 192 addresses", 10s);
  const std::int64_t most = sampler.CheckUnder1GB(server.Pid());
  EXPECT_GE(crowd.Count(200), 192) << crowd.Shown();
  // Each answered was logged, and the bystander's.
  const int answered = 768 - crowd.Count(0) + 1;
  EXPECT_GE(log.AwaitCount(kDocuments + ":commit", answered), answered);
  fmt::print("The crowd: {}the server held {} MB at most\n", crowd.Shown(), most);
}

// 800 requests of 900 KB at once from one address, whose turns come two at a time: those that wait for a turn hold
// their bodies only within the address's bound, past which they are refused.
TEST(Crowds, LargeRequestsOfOneAddressKeepTheServerUnder1GB) {
  const TemporaryFolder folder;
  const ServerProcess server(folder.Path(), Unlimited());
  const Client client = Client::OverSocket(server.Url(), "127.0.0.4");
  const User user = client.SignUp();
  Bystander bystander(server.Url());
  MemorySampler sampler(server.Pid());
  const std::string commit = LargeCommit(user);
  const Crowd crowd(
      800, [](int) { return "127.0.0.4"; },
      [&](const Client& member, int) { return std::vector{member.Post(kDocuments + ":commit", commit, user).status}; },
      server.Url());
  bystander.Stop("800 commits of 900 KB from one address", 10s);
  const std::int64_t most = sampler.CheckUnder1GB(server.Pid());
  EXPECT_GE(crowd.Count(200), 2) << crowd.Shown();
  // Refused with 429, which a client still sending its body may not see before the connection is closed. Those past
  // the address's seats have a moment only to send their bodies, which a loaded machine can miss: a 400 each. But
  // it is the bound that turns the crowd away, not the time it would hold its bodies for.
  EXPECT_EQ(crowd.Count(200) + crowd.Count(429) + crowd.Count(400) + crowd.Count(0), 800) << crowd.Shown();
  EXPECT_GT(crowd.Count(429), crowd.Count(400)) << crowd.Shown();
  fmt::print("The crowd: {}the server held {} MB at most\n", crowd.Shown(), most);
}

// A user whose three documents of 1 MB, each named four times, make an answer of 12 MB.
struct LargeAnswer {
  explicit LargeAnswer(const std::string& url) {
    const Client client = Client::OverSocket(url);
    owner = client.SignUp();
    Json names = Json::array();
    for (int part = 0; part < 3; ++part) {
      const std::string path = fmt::format("Users/{}/Parts/{}", owner.id, part);
      EXPECT_EQ(client.Commit(owner, {Set(path, {{"data", Text(std::string(1'000'000, 'a' + part))}})}).status, 200);
      for (int n = 0; n < 4; ++n) names.push_back(kNames + path);
    }
    body = Json{{"documents", names}}.dump();
    size = client.Post(kDocuments + ":batchGet", body, owner).body.size();
    EXPECT_GT(size, 12'000'000u);
  }

  std::string Request() const {
    return fmt::format(
        "POST {}:batchGet HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        kDocuments, owner.token, body.size(), body);
  }

  User owner;
  std::string body;
  size_t size = 0;
};

// The body of an answer that came whole, or nothing.
std::string_view BodyOf(std::string_view answer) {
  const size_t head = answer.find("\r\n\r\n");
  return head == std::string_view::npos ? std::string_view() : answer.substr(head + 4);
}

// 32 clients of one address, each reading 12 MB answers as fast as loopback carries them, three times, and 4 beside
// them that read at 16 MiB/s, as over a fast network: past the address's bound on answer bytes, answers wait for their
// clients' rate, and none is cut.
TEST(Crowds, LargeAnswersReadAtFullSpeedAreNotCut) {
  if (kUnderThreadSanitizer) GTEST_SKIP() << "Under ThreadSanitizer the server writes too slowly for the answers' time";
  const TemporaryFolder folder;
  LogPipe log(folder.Path() / "log");
  const ServerProcess server(folder.Path() / "data", Unlimited(), folder.Path() / "log");
  const LargeAnswer large(server.Url());
  Bystander bystander(server.Url());
  std::atomic<int> whole = 0;
  std::vector<std::jthread> paced;
  for (int n = 0; n < 4; ++n) {
    paced.emplace_back([&] {
      const RawConnection connection(PortOf(server.Url()), "127.0.0.5");
      connection.Send(large.Request());
      const std::string answer = connection.ReceiveAnswerAt(16 << 20, 20s);
      EXPECT_EQ(StatusOf(answer), 200);
      whole += BodyOf(answer).size() == large.size;
    });
  }
  const Crowd crowd(
      32, [](int) { return "127.0.0.5"; },
      [&](const Client& member, int) {
        std::vector<int> statuses;
        for (int n = 0; n < 3; ++n) {
          const Reply reply = member.Post(kDocuments + ":batchGet", large.body, large.owner);
          statuses.push_back(reply.status);
          whole += reply.body.size() == large.size;
        }
        return statuses;
      },
      server.Url());
  paced.clear();
  bystander.Stop("36 readers of 12 MB answers");
  EXPECT_EQ(crowd.Count(200), 96) << crowd.Shown();
  EXPECT_EQ(whole, 100);
  EXPECT_EQ(log.AwaitCount(kDocuments + ":batchGet", 101), 101);
  EXPECT_EQ(log.Statuses(kDocuments + ":batchGet"), (std::map<std::string, int>{{"200", 101}}));
  fmt::print("The crowd: {}{} whole\n", crowd.Shown(), whole.load());
}

// One address that holds its answers past their 8 MiB with a 12 MB one read at 300 KB/s, until it is given up on after
// 10 s, and meanwhile sends 700 requests that wait for their turn, each on a connection of its own, more than the
// server has descriptors for: they make room for newer connections, its own first, so that a bystander is answered
// within a second rather than once the answer is given up on.
TEST(Crowds, RequestsThatWaitForTheirTurnMakeRoom) {
  RaiseOpenFileLimit();
  const TemporaryFolder folder;
  const ServerProcess server(folder.Path(), Unlimited());
  const int port = PortOf(server.Url());
  const LargeAnswer large(server.Url());
  Bystander bystander(server.Url());
  LimitOpenFiles(server, 600);
  const RawConnection reader(port, "127.0.0.8");
  ASSERT_TRUE(reader.Send(large.Request()));
  std::jthread reading([&] { reader.ReceiveAnswerAt(300'000, 30s); });
  ASSERT_TRUE(Await([&] { return reader.Received() > 0; }, 10s));

  bystander.Begin();
  std::vector<std::unique_ptr<RawConnection>> crowd;
  for (int n = 0; n < 700; ++n) {
    crowd.push_back(std::make_unique<RawConnection>(port, "127.0.0.8"));
    crowd.back()->Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  // Of the 701 connections of the address, 300 may wait.
  const auto cut = [&] { return std::ranges::count_if(crowd, [](const auto& member) { return member->IsCut(0ms); }); };
  EXPECT_TRUE(Await([&] { return cut() >= 400; }, 5s * kSlowdown)) << cut() << " of 700 closed";
  bystander.Stop("700 requests of one address that wait for their turn past the server's open files");
  EXPECT_TRUE(reader.IsEstablished());
  fmt::print("{} of the crowd's 700 connections closed\n", cut());
  reader.StopReceiving();
}

// 33 addresses with 8 connections each, and one with 5, announce bodies of 1 MB that come to the 256 MiB of all, and
// send them at 2 KiB/s: what they have only announced counts against their addresses' bounds, not against all, so that
// others' requests, with bodies or without, are served beside them; the crowd is closed as soon as it sends too slowly.
TEST(Crowds, BodiesAnnouncedAndTrickledLeaveOthersServed) {
  RaiseOpenFileLimit();
  const TemporaryFolder folder;
  const ServerProcess server(folder.Path(), Unlimited());
  const int port = PortOf(server.Url());
  Bystander bystander(server.Url());
  std::vector<std::unique_ptr<RawConnection>> crowd;
  const auto announce = [&](int address, size_t length) {
    crowd.push_back(std::make_unique<RawConnection>(port, CrowdAddress(address).c_str()));
    crowd.back()->Send(fmt::format(
        "POST /tracking/x HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
        length));
  };
  for (int address = 0; address < 33; ++address) {
    for (int n = 0; n < 8; ++n) announce(address, 1'000'000);
  }
  for (int n = 0; n < 4; ++n) announce(33, 1'000'000);
  // 268,435,456 bytes in all.
  announce(33, 435'456);
  // Taken in, as the connections are, in the order that they came.
  const RawConnection last(port, "127.0.0.3");
  ASSERT_TRUE(last.Send("GET /probe HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  ASSERT_NE(StatusOf(last.Receive(60s)), 0);

  std::atomic<bool> trickling = true;
  std::jthread trickle([&] {
    const std::string piece(512, ' ');
    for (Clock::time_point next = Clock::now(); trickling; next += 250ms) {
      for (const auto& member : crowd) member->Send(piece);
      std::this_thread::sleep_until(next + 250ms);
    }
  });
  bystander.Begin();
  bystander.Stop("269 bodies of 1 MB announced and sent at 2 KiB/s");
  trickling = false;
  trickle.join();
  // Past their first two seconds, at less than 1 KiB a second.
  const int cut = static_cast<int>(
      std::ranges::count_if(crowd, [](const auto& member) { return member->IsCut(std::chrono::milliseconds(5s)); }));
  EXPECT_EQ(cut, 269);
}

// 10 clients that ask for 12 MB and read nothing, as clients that stall do. Each is given up on and reset, so that the
// kernel drops what it still holds of its answer at once, though the client keeps its socket open; closed the ordinary
// way, each would keep megabytes of the kernel's memory for as long as its client stays.
TEST(Crowds, SlowReadersGivenUpOnLeaveNothingInTheKernel) {
  const TemporaryFolder folder;
  LogPipe log(folder.Path() / "log");
  const ServerProcess server(folder.Path() / "data", Unlimited(), folder.Path() / "log");
  const LargeAnswer large(server.Url());
  Bystander bystander(server.Url());
  // Each answer is logged once it is given, or given up on.
  const auto logged = [&] { return log.Count(kDocuments + ":batchGet"); };

  // Other sockets of this machine move the figure too: what matters is how far it is above this, at its least.
  const std::int64_t baseline = TcpMemoryPages();
  ASSERT_GE(baseline, 0) << "The kernel's TCP memory could not be read";
  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int n = 0; n < 10; ++n) {
    readers.push_back(std::make_unique<RawConnection>(PortOf(server.Url()), "127.0.0.6"));
    ASSERT_TRUE(readers.back()->Send(large.Request()));
  }
  std::int64_t held = 0;
  for (const Clock::time_point end = Clock::now() + 20s; logged() < 11 && Clock::now() < end;) {
    held = std::max(held, TcpMemoryPages() - baseline);
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_EQ(logged(), 11);
  const Clock::time_point allGivenUp = Clock::now();
  // The readers' own ends keep what they received and did not read: the server's ends are looked at apart.
  std::int64_t unsent = UnsentFrom(PortOf(server.Url()), "127.0.0.6");
  while (unsent != 0 && Clock::now() - allGivenUp < 3s) {
    std::this_thread::sleep_for(50ms);
    unsent = UnsentFrom(PortOf(server.Url()), "127.0.0.6");
  }
  const std::int64_t least = TcpMemoryPages() - baseline;
  bystander.Stop("10 stalled readers of 12 MB");
  EXPECT_EQ(log.Statuses(kDocuments + ":batchGet"), (std::map<std::string, int>{{"200", 1}, {"given-up", 10}}));
  // While they were held, the kernel kept more than 4 MB of them.
  EXPECT_GT(held, 1'000);
  // Within 3 s of the last given up, the server's ends hold nothing; kept, they would hold the answers for a minute.
  EXPECT_EQ(unsent, 0) << "bytes of given-up answers still in the kernel";
  fmt::print(
      "10 stalled readers held {} pages of the kernel's TCP memory; {} ms after the last was given up, the "
      "server's ends held {} bytes, and all TCP sockets {} pages over what they held before\n",
      held, Milliseconds(Clock::now() - allGivenUp), unsent, least);
}

}  // namespace
}  // namespace backend::test
