#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/fixture.h"
#include "backend/raw_connection.h"
#include "support/server_process.h"

// Clients that ask for large answers and never read them, against a real server. They time a bystander beside them,
// and so run while no other test does.
namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Under a sanitizer the server runs several times slower.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif

long long Milliseconds(Clock::duration duration) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// A batchGet of about 7 MB: one document of 1 MB, named seven times. As bytes to send, with the answer's size.
std::pair<std::string, size_t> SevenMegabyteRead(const Client& client) {
  const User owner = client.SignUp();
  const std::string path = "Users/" + owner.id + "/Parts/0";
  EXPECT_EQ(client.Commit(owner, {Set(path, {{"data", Text(std::string(1'000'000, 'a'))}})}).status, 200);
  const std::string body = Json{{"documents", Json::array({kNames + path, kNames + path, kNames + path, kNames + path,
                                                           kNames + path, kNames + path, kNames + path})}}
                               .dump();
  const size_t size = client.Post(kDocuments + ":batchGet", body, owner).body.size();
  return {fmt::format("POST {}:batchGet HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Type: "
                      "application/json\r\nContent-Length: {}\r\n\r\n{}",
                      kDocuments, owner.token, body.size(), body),
          size};
}

// How long each of a bystander's reads and sign-ups took, and how many were answered 200.
struct Served {
  Clock::duration slowest{};
  int ok = 0;
  int calls = 0;
};

// Three reads of its own document and three sign-ups, one after another at once.
Served ThreeRounds(const Client& bystander, const User& user) {
  Served served;
  for (int round = 0; round < 3; ++round) {
    for (const bool reads : {true, false}) {
      const Clock::time_point start = Clock::now();
      const int status = reads ? bystander.Get(kDocuments + "/Users/" + user.id, user).status
                               : bystander.Accounts("signUp", Json::object()).status;
      served.slowest = std::max(served.slowest, Clock::now() - start);
      served.ok += status == 200;
      ++served.calls;
    }
  }
  return served;
}

class UnreadAnswers : public ::testing::Test {
 protected:
  const TemporaryFolder folder;
  const support::ServerProcess server{folder.Path(), {"--sign-ups-per-minute", "0"}};
  const std::string url = server.Url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
};

// 140 clients of 70 addresses, two of each, that ask for 7 MB and never read it. An answer is written by its session
// as its client takes it; were each written whole on a thread of the pool, these would hold more than the pool's 128
// threads, and nobody else would be served until they gave up.
TEST_F(UnreadAnswers, OfManyAddressesLeaveABystanderServedAtOnce) {
  const auto [request, size] = SevenMegabyteRead(Client::OverSocket(url));
  ASSERT_GT(size, 7'000'000u);
  const Client bystander = Client::OverSocket(url, "127.0.0.2");
  const User user = bystander.SignUp();
  ASSERT_EQ(bystander.Commit(user, {Set("Users/" + user.id, {{"name", Text("Ann")}})}).status, 200);

  std::vector<std::unique_ptr<RawConnection>> crowd;
  for (int member = 0; member < 140; ++member) {
    const int address = member / 2;
    const std::string from = fmt::format("127.8.{}.{}", address / 250, address % 250 + 1);
    crowd.push_back(std::make_unique<RawConnection>(port, from.c_str()));
    ASSERT_TRUE(crowd.back()->Send(request));
  }
  // Under way once the server has begun to send their answers, as many as the pool has threads. Some are given up on
  // and reset while others begin, and a busy machine's look at the kernel's table of sockets can come too late for
  // them: a connection counts once the first bytes of its answer have come, which its client keeps unread. That takes
  // 2 to 4 s, and over 30 s under a sanitizer.
  const auto begun = [&] {
    return std::ranges::count_if(crowd, [](const auto& member) { return member->HasUnread(); });
  };
  const Clock::time_point sent = Clock::now();
  while (begun() < 128 && Clock::now() - sent < 60s) std::this_thread::sleep_for(10ms);
  const long long underWay = Milliseconds(Clock::now() - sent);
  const auto answersBegun = begun();
  ASSERT_GE(answersBegun, 128) << "answers begun";

  auto rounds = std::async(std::launch::async, [&] { return ThreeRounds(bystander, user); });
  // A server whose threads the crowd holds answers only once the crowd goes.
  const bool inTime = rounds.wait_for(10s) == std::future_status::ready;
  crowd.clear();
  const Served served = rounds.get();
  EXPECT_TRUE(inTime);
  EXPECT_EQ(served.ok, 6);
  EXPECT_LT(served.slowest, 1s);
  fmt::print(
      "140 unread answers of {} MB from 70 addresses, {} begun within {} ms; beside them {} of {} reads and "
      "sign-ups answered 200, the slowest in {} ms\n",
      size / 1'000'000, answersBegun, underWay, served.ok, served.calls, Milliseconds(served.slowest));
}

// A client of each of 100 addresses takes a 7 MB answer at 64 KiB/s, which keeps it in hand until its time is up, and
// so holds answers past their bound in all. Then an address that has an answer in hand waits for its next request, and
// must be served once the others' answers are gone, not only when its own is.
TEST_F(UnreadAnswers, PastTheirBoundInAllHoldAnAddressOnlyUntilTheyAreGone) {
  // A picture the host publishes, which the server reads from its file for each request: a 7 MB answer that costs it
  // little to make, where a batchGet of as much is made on one of the database's few reading connections, so that a
  // busy machine under a sanitizer made too few of them at a time to pass the bound in all within 60 s.
  constexpr size_t kPictureSize = 7'000'000;
  std::filesystem::create_directories(folder.Path() / "promotions");
  std::ofstream(folder.Path() / "promotions/crowd.png", std::ios::binary) << std::string(kPictureSize, 'p');
  const std::string picture = "GET /igp/pictures/crowd.png HTTP/1.1\r\nHost: x\r\n\r\n";
  // Reads until it is cut or goes.
  struct Reader {
    Reader(int port, const char* from, const std::string& request)
        : connection(port, from, 16 << 10), answer(std::async(std::launch::async, [this, request] {
            EXPECT_TRUE(connection.Send(request));
            return connection.ReceiveAnswerAt(64 << 10, 60s);
          })) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
      connection.StopReceiving();
      answer.wait();
    }
    // Its answer has begun to come and the server has not cut it, though the reader may have yet to see that.
    bool Holds() const { return connection.Received() > 0 && connection.IsEstablished() && !Ended(); }
    bool Ended() const { return answer.wait_for(0s) == std::future_status::ready; }
    // Whether it holds an answer that has at least that long left of the 10 s that an answer has to be taken, as
    // seen from when its first bytes were.
    bool Holds(Clock::duration left) {
      if (!begun && connection.Received() > 0) begun = Clock::now();
      return Holds() && Clock::now() - *begun < 10s - left;
    }

    RawConnection connection;
    std::future<std::string> answer;
    std::optional<Clock::time_point> begun;
  };
  const auto addressOf = [](size_t member) { return fmt::format("127.8.0.{}", member + 1); };
  const auto asked = [&](size_t member) { return std::make_unique<Reader>(port, addressOf(member).c_str(), picture); };
  std::vector<std::unique_ptr<Reader>> crowd;
  for (size_t member = 0; member < 100; ++member) crowd.push_back(asked(member));
  const auto pastTheBound = [&](Clock::duration left) {
    const auto held =
        std::ranges::count_if(crowd, [&](const std::unique_ptr<Reader>& reader) { return reader->Holds(left); });
    return static_cast<size_t>(held) * kPictureSize > 256 << 20;
  };
  // The one whose answer came last, if it has the time left to see the others go.
  const auto newest = [&] {
    std::optional<size_t> found;
    for (size_t member = 0; member < crowd.size(); ++member) {
      if (crowd[member]->Holds(3s) && (!found || *crowd[member]->begun > *crowd[*found]->begun)) found = member;
    }
    return found;
  };
  // A busy machine may build the answers over longer than each has to be taken: they are looked at as their clients
  // see them, and one cut before enough of the others have come asks again.
  const Clock::time_point sent = Clock::now();
  while (!(pastTheBound(1s) && newest()) && Clock::now() - sent < 60s) {
    for (size_t member = 0; member < crowd.size(); ++member) {
      if (crowd[member]->Ended()) crowd[member] = asked(member);
    }
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(pastTheBound(1s) && newest()) << "answers in hand past 256 MiB";

  const size_t holder = *newest();
  const RawConnection next(port, addressOf(holder).c_str());
  ASSERT_TRUE(next.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
  const std::string early = next.ReceiveAnswer(500ms);
  ASSERT_TRUE(crowd[holder]->Holds() && pastTheBound(0s)) << "the answers in hand fell within their bound";
  ASSERT_EQ(early, "") << "answered while answers are past their bound in all";
  const Clock::time_point othersGone = Clock::now();
  const std::unique_ptr<Reader> held = std::move(crowd[holder]);
  for (const std::unique_ptr<Reader>& reader : crowd) {
    if (reader) reader->connection.StopReceiving();
  }
  crowd.clear();
  const std::string answer = next.ReceiveAnswer(30s);
  const long long waited = Milliseconds(Clock::now() - othersGone);
  EXPECT_EQ(StatusOf(answer), 200);
  EXPECT_TRUE(held->Holds()) << "answered only once its own answer was gone";
  EXPECT_LT(waited, 2000 * kSlowdown);
  fmt::print(
      "with answers of {} MB in hand past their bound, another request of an address with one waited {} ms "
      "after the others went\n",
      kPictureSize / 1'000'000, waited);
}

}  // namespace
}  // namespace backend::test
