/*
 * Tests the backend from the outside, at three depths: a SocketServer inside the test process, a
 * LogWriter on a pipe, and the whole server program run as a child process. The socket tests send
 * malformed, oversized or misleading requests and check the status and the address the server
 * believes. The program tests kill, stop, restart, back up and starve the server, then look at
 * what its data folder and its log hold. Many of them depend on order: a log or a table is read
 * after the server has ended, and counters are compared only once the threads that raise them are
 * joined or known to lag by at most one.
 */
#include <fcntl.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <thread>

#include "backend/base/database.h"
#include "backend/fixture.h"
#include "backend/front/request_log.h"
#include "backend/front/socket_server.h"
#include "backend/raw_connection.h"
#include "engine/base/files.h"
#include "support/server_process.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using support::ServerProcess;

std::string Repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

class BadInput : public BackendTest, public testing::WithParamInterface<bool> {};

// Runs twice, once through the fixture's own client and once over a real socket, so that both ways
// in must refuse alike.
TEST_P(BadInput, IsRefusedWithAReasonAndChangesNothing) {
  const SocketServer server(*router);
  const Client sender = GetParam() ? Client::OverSocket(server.Url()) : client;
  const User user = sender.SignUp();
  const std::string commit = kDocuments + ":commit";
  // Valid as it stands. Without its last brace it must give 400, with kMaxBodyBytes spaces behind
  // it 413, and unaltered it is accepted at the end, which shows that the refusals were due to
  // what was done to it.
  const std::string write = Json{{"writes", {Set("Users/" + user.id, Json::object())}}}.dump();
  const std::string page = "/leaderboard/top?id=g:b&timeForm=0";
  const std::string function = "/brontel/us-central1/";
  const std::tuple<std::string, std::string, std::string, int> cases[] = {
      {"POST", commit, write.substr(0, write.size() - 1), 400},
      {"POST", commit, write + std::string(kMaxBodyBytes, ' '), 413},
      {"POST", commit, "{\"writes\":" + Repeated("[", 400'000) + Repeated("]", 400'000) + "}", 400},
      {"POST", commit, "{\"writes\":[\"\xFF\"]}", 400},
      {"POST", commit, R"({"writes":[[],7,null]})", 400},
      {"POST", commit, R"({"writes":{}})", 400},
      {"POST", commit, "", 400},
      {"DELETE", commit, "", 405},
      {"POST", kDocuments + ":runQuery",
       R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}],"where":{}}})", 400},
      {"POST", kDocuments + ":runQuery",
       R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}],"orderBy":[{"field":{"fieldPath":"1;--"}}]}})",
       400},
      {"GET", kDocuments + "/User-Profiles//x", "", 400},
      {"GET", kDocuments + "/User-Profiles/%00%FF", "", 400},
      {"GET", kDocuments, "", 404},
      {"GET", "/../../etc/passwd", "", 404},
      {"POST", "/%0A", "x", 404},
      {"GET", page + "&timeSpan=9&maxRow=1", "", 400},
      {"GET", page + "&timeSpan=3&maxRow=-1", "", 400},
      {"POST", "/leaderboard/report-v3", "data=%%%", 403},
      {"POST", function + "zarovuvod-findopponent", R"({"data":{"elo":1e99,"delta":1,"winStreak":0}})", 400},
      {"POST", function + "syncdate-pushmonth",
       Json{{"data", {{"key", user.id}, {"id", 1}, {"month", INT32_MAX}}}}.dump(), 400},
      {"POST", function + "unknown", "{}", 404},
      {"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", R"({"email":[]})", 400},
  };
  for (const auto& [method, target, body, status] : cases) {
    const Reply reply = sender.Send({method, target, {{"Authorization", "Bearer " + user.token}}, body});
    EXPECT_EQ(reply.status, status) << target << ' ' << body.substr(0, 100);
    EXPECT_NE(reply.Reason(), "") << target;
  }
  // The document is still missing after all the refusals, so not even the cases built from the
  // valid write stored anything.
  EXPECT_EQ(sender.Get(kDocuments + "/Users/" + user.id, user).status, 404);
  EXPECT_EQ(sender.Post(commit, write, user).status, 200);
}

// The prefix is empty, so the tests are told apart by the suffix alone, Socket or Embedded.
INSTANTIATE_TEST_SUITE_P(, BadInput, testing::Bool(),
                         [](const auto& info) { return info.param ? "Socket" : "Embedded"; });

using Socket = BackendTest;

TEST_F(Socket, ACompressedBodyIsMeasuredAsItUnpacks) {
  const SocketServer server(*router);
  httplib::Client connection(server.Url());
  connection.set_compress(true);
  // Spaces pack down to a small fraction of their length, so the bytes on the wire stay far below
  // the limit. Only a count of the unpacked bytes can lead to 413.
  const httplib::Result result = connection.Post("/probe", std::string(2 * kMaxBodyBytes, ' '), "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 413);
}

TEST_F(Socket, HeadersCanNeitherFillTheServerNorMultiplyAnAnswer) {
  const SocketServer server(*router);
  httplib::Client connection(server.Url());
  httplib::Headers flood;
  // Ten lines of the same name, which a Headers multimap allows, come to some 40,000 bytes
  // together, though each is only 4,000 long.
  for (int i = 0; i < 10; ++i) flood.emplace("Filler", std::string(4000, 'x'));
  // Answered, not cut off.
  const httplib::Result tooLarge = connection.Get("/probe", flood);
  ASSERT_TRUE(tooLarge);
  EXPECT_EQ(tooLarge->status, 431);

  // Asks for the range from the first byte to the end 101 times over. Honoured one by one, the
  // ranges would send the body 101 times; the answer must hold it once.
  const httplib::Result ranged = connection.Get("/probe", {{"Range", "bytes=" + Repeated("0-,", 100) + "0-"}});
  ASSERT_TRUE(ranged);
  EXPECT_EQ(ranged->body, "{}");
}

TEST_F(Socket, APortInUseIsReported) {
  const SocketServer first(*router);
  // The constructor itself must throw, so that a caller never holds a server that is not
  // listening.
  EXPECT_THROW(SocketServer(*router, "127.0.0.1", first.Port()), std::runtime_error);
}

// The body of the answer to a GET sent from that address with those header lines.
std::string Answer(int port, const char* from, const std::string& headers) {
  const RawConnection connection(port, from);
  // Each header line passed in must bring its own line end, as the blank line follows directly.
  // The key in the query is there for the log test, which uses this function too and demands that
  // the log never shows it.
  connection.Send("GET /probe?key=a-secret HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
  const std::string reply = connection.ReceiveAnswer(3s);
  return reply.substr(reply.find("\r\n\r\n") + 4);
}

TEST(Front, TheClientIsThePeerUnlessATrustedProxyNamesIt) {
  const SocketServer server([](const HttpRequest& request) { return HttpResponse{.body = request.clientAddress}; },
                            "127.0.0.1", 0, {.trustedProxies = {"127.0.0.7", "::ffff:127.0.0.8"}});
  // From a trusted proxy the last address of the last header line counts, whatever the case of the
  // header's name, and it comes out in its short form: 2001:DB8:0::1 becomes 2001:db8::1. With no
  // header, or with a word that is no address, the peer itself is the client.
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"127.0.0.5", "", "127.0.0.5"},
      {"127.0.0.5", "X-Forwarded-For: 203.0.113.9\r\n", "127.0.0.5"},
      {"127.0.0.7", "X-Forwarded-For: 203.0.113.9\r\n", "203.0.113.9"},
      {"127.0.0.8", "X-Forwarded-For: 203.0.113.9\r\n", "203.0.113.9"},
      // What the client wrote there itself comes before what the proxy adds.
      {"127.0.0.7", "X-Forwarded-For: 198.51.100.1, 203.0.113.9\r\n", "203.0.113.9"},
      {"127.0.0.7", "x-forwarded-for: 198.51.100.1\r\nX-Forwarded-For: 2001:DB8:0::1\r\n", "2001:db8::1"},
      {"127.0.0.7", "", "127.0.0.7"},
      {"127.0.0.7", "X-Forwarded-For: me\r\n", "127.0.0.7"},
  };
  for (const auto& [from, headers, client] : cases)
    EXPECT_EQ(Answer(server.Port(), from, headers), client) << from << headers;
}

// Over TCP, only the named proxy's word is taken: any other local process that writes an address of its choice is
// counted as itself, and its sign-ups are limited as ever.
TEST(ServerProgram, AForwardedAddressCountsOnlyFromTheNamedProxy) {
  const TemporaryFolder folder;
  const ServerProcess server(folder.Path(), {"--trust-proxy", "127.0.0.7"});
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  for (const auto& [from, made] : {std::pair{"127.0.0.8", 5}, std::pair{"127.0.0.7", 8}}) {
    int signedUp = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
      const RawConnection connection(port, from);
      // The doubled braces are how fmt writes a plain pair, so the body is two bytes, as
      // Content-Length says.
      connection.Send(
          fmt::format("POST /identitytoolkit.googleapis.com/v1/accounts:signUp HTTP/1.1\r\nHost: x\r\n"
                      "X-Forwarded-For: 203.0.113.{}\r\nContent-Length: 2\r\n\r\n{{}}",
                      attempt));
      const std::string reply = connection.ReceiveAnswer(3s);
      signedUp += StatusOf(reply) == 200;
      // The limit says when to try again.
      if (StatusOf(reply) == 429) EXPECT_THAT(reply, testing::ContainsRegex("\r\nRetry-After: [0-9]+\r\n"));
    }
    EXPECT_EQ(signedUp, made) << from;
  }
}

TEST(Front, AProxyToTrustMustBeAnAddress) {
  const auto handler = [](const HttpRequest&) { return HttpResponse{}; };
  // A name is refused as an invalid argument, apart from the runtime error that a port in use
  // gives.
  EXPECT_THROW(SocketServer(handler, "127.0.0.1", 0, {.trustedProxies = {"proxy.example.org"}}), std::invalid_argument);
}

using Recovery = BackendTest;

TEST_F(Recovery, ADamagedLogIsCopiedBeforeWhatFollowsTheDamageIsDropped) {
  namespace fs = std::filesystem;
  const User user = client.SignUp();
  const std::string path = "Users/" + user.id;
  for (int n = 1; n <= 2; ++n) ASSERT_EQ(client.Commit(user, {Set(path, {{"n", Integer(n)}})}).status, 200);
  // What a crash leaves, with a bit changed in the page of the last write.
  const fs::path crashed = folder.Path() / "crashed";
  fs::create_directories(crashed);
  // Copied while the router still has the database open. SQLite folds the log into the database
  // and removes it when the last connection closes, and then there would be no log to damage.
  for (const char* name : {"backend.sqlite", "backend.sqlite-wal"}) fs::copy_file(folder.Path() / name, crashed / name);
  std::string log = engine::ReadFile(crashed / "backend.sqlite-wal").value();
  // Byte 100 from the end lies in the page of the log's last frame. The changed bit breaks that
  // frame's checksum, so recovery keeps what comes before it, n = 1, and drops n = 2.
  log[log.size() - 100] ^= 0x10;
  engine::ReplaceFile(crashed / "backend.sqlite-wal", log, engine::Durability::Process);

  std::vector<std::string> errors;
  settings.dataFolder = crashed;
  settings.logError = [&](std::string_view line) { errors.emplace_back(line); };
  Restart();
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("damaged")));
  // The copy must equal the damaged log byte for byte, changed bit included, so it has to be made
  // before recovery touches the log.
  EXPECT_EQ(engine::ReadFile(crashed / "backend.sqlite-wal.damaged-1"), log);
  EXPECT_EQ(client.Get(kDocuments + "/" + path, user).Parsed()["fields"]["n"], Integer(1));
}

// ASSERT_EQ returns from the function it stands in, which must therefore return void. A failure
// ends this loop but not the test that called it.
void Track(const Client& client, int events) {
  for (int event = 0; event < events; ++event)
    ASSERT_EQ(client.Post("/tracking/battle_end", "gameId=brontel&userID=someone&result=win").status, 200);
}

std::int64_t EventsStored(const std::filesystem::path& folder) {
  // This is a second connection to a file that a running server may be using at the same moment.
  Database database(folder / "backend.sqlite", Database::OnClose::LeaveLog);
  return database.Read([&] { return database.Integer("SELECT count(*) FROM tracked_events").value_or(0); });
}

// With tracking events written in groups beside them.
TEST(ServerProgram, AcknowledgedWritesSurviveAKill) {
  const TemporaryFolder folder;
  ServerProcess server(folder.Path());
  const Client client = Client::OverSocket(server.Url());
  const User user = client.SignUp();
  const std::string path = "Users/" + user.id;
  std::atomic<int> acknowledged = 0;
  std::atomic<bool> refused = false;
  // The count goes up only after a 200, so at k the server has acknowledged n = k, and at most n =
  // k + 1 is under way.
  std::thread writer([&] {
    while (client.Commit(user, {Set(path, {{"n", Integer(acknowledged + 1)}})}).status == 200) ++acknowledged;
    refused = true;
  });
  std::thread tracker([&] {
    while (!refused && client.Post("/tracking/adEvent", "gameId=brontel&userID=someone").status == 200) {
    }
  });
  while (acknowledged < 25 && !refused) std::this_thread::sleep_for(1ms);
  // SIGKILL leaves the server no chance to finish anything. The calls that then fail end both
  // loops, and only because of that do the joins below return.
  server.Stop(SIGKILL);
  writer.join();
  tracker.join();
  ASSERT_GE(acknowledged, 25);

  ServerProcess restarted(folder.Path());
  const Json stored = Client::OverSocket(restarted.Url()).Get(kDocuments + "/" + path, user).Parsed()["fields"]["n"];
  // The write under way at the kill may have landed without its answer.
  EXPECT_THAT(stored, testing::AnyOf(Integer(acknowledged), Integer(acknowledged + 1)));
  EXPECT_EQ(restarted.Stop(SIGTERM), 0);
}

TEST(ServerProgram, TrackingEventsReachTheTableWhileItRunsAndWhenItStops) {
  const TemporaryFolder folder;
  ServerProcess server(folder.Path());
  const Client client = Client::OverSocket(server.Url());
  Track(client, 50);
  // An answer to a tracking event comes before the event is in the table, so the count is polled
  // for up to two seconds.
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (EventsStored(folder.Path()) < 50 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(EventsStored(folder.Path()), 50);

  Track(client, 300);
  // The stop follows at once, while some of the 300 may still be waiting to be written. The count
  // is taken after the exit, so 50 + 300 shows that they were written on the way out.
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_EQ(EventsStored(folder.Path()), 350);
}

TEST(ServerProgram, SixtyFourClientsAtOnceLoseNothing) {
  constexpr int kClients = 64;
  constexpr int kRounds = 5;
  const TemporaryFolder folder;
  // All from one address, which the server would otherwise let make only a few accounts.
  const ServerProcess server(folder.Path(), {"--sign-ups-per-minute", "0"});
  const Client client = Client::OverSocket(server.Url());
  const auto play = [&] {
    const User user = client.SignUp();
    for (int round = 1; round <= kRounds; ++round) {
      // All merge into one document, so that a lost update would show.
      const std::string field = fmt::format("f{}{}", user.id, round);
      Json merge = Set("User-Profiles/shared", {{field, Integer(round)}});
      // The mask limits the commit to this one field. Without it the write would replace the
      // document, and the fields of the other clients would go with it.
      merge["updateMask"]["fieldPaths"] = Json::array({field});
      EXPECT_EQ(client.Commit(user, {merge}).status, 200);
      EXPECT_EQ(client.Report(user.id, round).status, 200);
      // Each round reports a higher score than the last, so the player must read back the score
      // just sent, even with 63 others reporting.
      EXPECT_EQ(client.Page("center", "userId=" + user.id)["playerScore"]["value"], round);
      EXPECT_EQ(client.Call(user, "zarovuvod-findopponent", {{"elo", round}, {"delta", 1}, {"winStreak", 0}}).status,
                200);
    }
  };
  std::vector<std::jthread> players;
  for (int i = 0; i < kClients; ++i) players.emplace_back(play);
  // Destroying the threads joins them, so the checks below see a server that has answered every
  // round. They expect 64 * 5 = 320 fields in the shared document, but only 64 rows on the board,
  // one for each user.
  players.clear();

  EXPECT_EQ(client.Get(kDocuments + "/User-Profiles/shared", client.SignUp()).Parsed()["fields"].size(),
            kClients * kRounds);
  EXPECT_EQ(client.Page("top", "")["maxRange"], kClients);
}

TEST(ServerProgram, ABackupTakenWhileItServesIsPrivateAndAnotherServerRunsOnIt) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  const fs::path copy = folder.Path() / "copy.sqlite";
  ServerProcess server(data);
  const Client client = Client::OverSocket(server.Url());
  const User user = client.SignUp();
  const std::string path = kDocuments + "/Users/" + user.id;
  ASSERT_EQ(client.Commit(user, {Set("Users/" + user.id, {{"n", Integer(0)}})}).status, 200);
  std::atomic<int> acknowledged = 0;
  std::atomic<bool> writerEnded = false;
  // Declared after everything it uses: if an assertion below returns early, its destructor asks it
  // to stop and joins it while the counters and the client still exist.
  std::jthread writer([&](const std::stop_token& stop) {
    while (!stop.stop_requested() &&
           client.Commit(user, {Set("Users/" + user.id, {{"n", Integer(acknowledged + 1)}})}).status == 200)
      ++acknowledged;
    writerEnded = true;
  });
  while (acknowledged < 10 && !writerEnded) std::this_thread::sleep_for(1ms);
  ASSERT_GE(acknowledged, 10) << "The server stopped acknowledging writes";
  // The two counts bracket the backup. With 10 acknowledged before and 40 after, the copy may hold
  // any n from 10 to 41, where 41 was stored but not yet answered when the second count was read.
  const int before = acknowledged;
  const int status = support::RunServerProgram({"backup", "--data", data, copy});
  const int after = acknowledged;
  // No stop has been requested yet, so the writer can have ended only through a write that was not
  // answered with 200.
  EXPECT_FALSE(writerEnded) << "The server stopped acknowledging writes during the backup";
  writer.request_stop();
  writer.join();
  ASSERT_EQ(status, 0);
  // The copy carries the server's secret and its accounts, so nobody but the owner may read it.
  EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // There already, the file is left as it is.
  const auto bytes = engine::ReadFile(copy);
  EXPECT_NE(support::RunServerProgram({"backup", "--data", data, copy}), 0);
  EXPECT_EQ(engine::ReadFile(copy), bytes);
  // A backup of a data folder that is not there must fail without creating that folder.
  EXPECT_NE(support::RunServerProgram({"backup", "--data", folder.Path() / "none", folder.Path() / "other"}), 0);
  EXPECT_FALSE(fs::exists(folder.Path() / "none"));

  const fs::path restored = folder.Path() / "restored";
  fs::create_directories(restored);
  // Only this one file is copied, with no log beside it, so the backup has to be complete in
  // itself.
  fs::copy_file(copy, restored / "backend.sqlite");
  ServerProcess second(restored);
  const Client other = Client::OverSocket(second.Url());
  // The token signed by the first server holds on the second, which has its secret and its account.
  const Json n = other.Get(path, user).Parsed()["fields"]["n"];
  EXPECT_GE(std::stoi(n["integerValue"].get<std::string>()), before);
  EXPECT_LE(std::stoi(n["integerValue"].get<std::string>()), after + 1);
  EXPECT_EQ(other.Commit(user, {Set("Users/" + user.id, {{"n", Integer(-1)}})}).status, 200);
  EXPECT_EQ(second.Stop(SIGTERM), 0);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(ServerProgram, AHostChoosesHowManyRivalsItHas) {
  const TemporaryFolder folder;
  const Json search = {{"elo", 500}, {"delta", 1}, {"winStreak", 0}};
  {
    const ServerProcess server(folder.Path() / "none", {"--rival-count", "0"});
    const Client client = Client::OverSocket(server.Url());
    // Null is a successful search that found nobody.
    EXPECT_EQ(client.Call(client.SignUp(), "zarovuvod-findopponent", search).Parsed()["result"], nullptr);
  }
  const ServerProcess server(folder.Path() / "all");
  const Client client = Client::OverSocket(server.Url());
  const User user = client.SignUp();
  EXPECT_NE(client.Call(user, "zarovuvod-findopponent", search).Parsed()["result"], nullptr);
  // While it serves.
  EXPECT_EQ(support::RunServerProgram({"remove-rivals", "--data", folder.Path() / "all"}), 0);
  EXPECT_EQ(client.Call(user, "zarovuvod-findopponent", search).Parsed()["result"], nullptr);
}

}  // namespace
}  // namespace backend::test

namespace backend::test {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Owns both ends of a pipe. It cannot be copied, since two copies would close the same descriptors
// twice.
struct Pipe {
  Pipe() {
    int ends[2];
    // Close-on-exec keeps the ends out of child processes. A writer's end inherited by one would
    // stay open there and keep a reader waiting for the end of the text.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    reader = ends[0];
    writer = ends[1];
  }
  Pipe(const Pipe&) = delete;
  ~Pipe() {
    close(reader);
    if (writer >= 0) close(writer);
  }

  // What it holds, without waiting for more.
  std::string Drain() const {
    std::string read;
    std::array<char, 65536> buffer{};
    pollfd ready{.fd = reader, .events = POLLIN, .revents = 0};
    // A timeout of 0 makes poll return at once when the pipe is empty. Once the writer's end is
    // closed, poll still reports the pipe, but read gives 0 and the loop ends.
    for (ssize_t got = 0; poll(&ready, 1, 0) > 0 && (got = ::read(reader, buffer.data(), buffer.size())) > 0;)
      read.append(buffer.data(), got);
    return read;
  }
  // Leaves -1 behind, so that the destructor does not close the number again when it may already
  // belong to another file.
  void CloseWriter() { close(std::exchange(writer, -1)); }
  // Reads until the text ends with `last`, or until every writer's end is closed.
  std::string ReadUntil(std::optional<std::string_view> last) const {
    std::string read;
    std::array<char, 65536> buffer{};
    // The ending is looked for only after a whole read. If more text has come in behind it by
    // then, reading goes on to the next match, and it blocks for as long as a writer's end is open
    // and no match comes.
    while (!last || !read.ends_with(*last)) {
      const ssize_t got = ::read(reader, buffer.data(), buffer.size());
      if (got <= 0) break;
      read.append(buffer.data(), got);
    }
    return read;
  }

  int reader;
  int writer;
};

// A final newline gives no empty line after it, so the last element is the last line written.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The lines, with what each line that tells of lost ones says, which is 0 for any other line.
std::vector<std::pair<std::string, std::uint64_t>> WithLosses(const std::string& text) {
  // "3 lines of the log could not be written and are lost" gives 3. The whole line has to match,
  // so a logged line that merely contains such words counts as 0.
  static const std::regex kLost("([0-9]+) lines? of the log could not be written and (are|is) lost");
  std::vector<std::pair<std::string, std::uint64_t>> lines;
  for (const std::string& line : Split(text)) {
    std::smatch lost;
    lines.emplace_back(line, std::regex_match(line, lost, kLost) ? std::stoull(lost[1]) : 0);
  }
  return lines;
}

std::string Numbered(int n) { return fmt::format("line {:05} {}", n, std::string(90, '.')); }

// Past what a pipe holds (64 KiB) and what the log queues.
constexpr int kBurst = 20'000;

TEST(LogWriter, LinesDroppedWhileNobodyReadsAreCountedAndSaidWhereTheyWereLostOnceTheReaderIsBack) {
  const Pipe pipe;
  LogWriter log(pipe.writer);
  for (int n = 0; n < kBurst; ++n) log.Write(Numbered(n));
  ASSERT_GT(log.Dropped(), 0);
  // Those said while the reader was away, and the tail's once it has read them.
  std::string read = pipe.ReadUntil(" lost\n");
  // Until it finds room, if the reading stopped at a loss said earlier.
  std::uint64_t afterLost = 0;
  // Each pass writes "after" and sees whether the count of dropped lines rose. If it did, that
  // very line was lost, so it is counted, the pipe is drained to make room and the next pass tries
  // again. The loop ends with the first one accepted.
  for (std::uint64_t before = log.Dropped(); log.Write("after"), log.Dropped() != before; before = log.Dropped()) {
    ++afterLost;
    read += pipe.Drain();
  }
  read += pipe.ReadUntil("after\n");

  const auto lines = WithLosses(read);
  ASSERT_EQ(lines.back().first, "after");
  // The number of the line due next. A line that was kept must carry it and moves it on by one,
  // while a loss of 300 moves it on by 300. A loss said in the wrong place or with the wrong count
  // therefore makes the next kept line differ.
  int next = 0;
  std::uint64_t said = 0;
  for (const auto& [line, lost] : std::span(lines).first(lines.size() - 1)) {
    said += lost;
    next += static_cast<int>(lost);
    if (lost == 0) EXPECT_EQ(line, Numbered(next++));
  }
  // The tries at "after" that were lost are part of the losses said, so they move the number past
  // the burst.
  EXPECT_EQ(next, kBurst + afterLost);
  EXPECT_EQ(said, log.Dropped());
  EXPECT_GT(said, 0);
}

TEST(LogWriter, LinesFromManyThreadsComeWholeAndInTheirOrder) {
  constexpr int kThreads = 8;
  constexpr int kLines = 2'000;
  Pipe pipe;
  std::string read;
  // Reads alongside the writers until the writer's end is closed. The text belongs to this thread
  // until it is joined.
  std::jthread reader([&] { read = pipe.ReadUntil(std::nullopt); });
  {
    LogWriter log(pipe.writer);
    {
      std::vector<std::jthread> writers;
      for (int thread = 0; thread < kThreads; ++thread) {
        // The lengths run up to 8,999 letters: thread 0 writes 7,919 of them at n = 1. Linux keeps
        // pipe writes whole only up to 4,096 bytes, so the log itself must keep longer lines
        // together.
        writers.emplace_back([&log, thread] {
          // Some longer than what a pipe writes in one piece.
          for (int n = 0; n < kLines; ++n)
            log.Write(fmt::format("{} {} {}|", thread, n, std::string((n * 7919 + thread) % 9000, 'x')));
        });
      }
    }
  }
  // The order matters: the writers are joined, then the log is destroyed and writes what it holds,
  // and only then is the pipe closed. Left open, it would keep the reader, and so the join below,
  // waiting for ever.
  pipe.CloseWriter();
  reader.join();

  std::array<int, kThreads> next{};
  std::uint64_t lost = 0;
  int taken = 0;
  for (const auto& [line, said] : WithLosses(read)) {
    lost += said;
    if (said > 0) continue;
    // Read by hand: the recursive matcher of std::regex runs out of stack on 9,000 letters under AddressSanitizer.
    int thread = -1;
    int n = -1;
    int padding = 0;
    // %n stores how far the scan has come but is not counted in the result, hence 2. It leaves
    // padding at the first letter after the two numbers, or at the bar if there are no letters.
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %n", &thread, &n, &padding), 2) << line.substr(0, 100);
    // From there on nothing but x may come before the final bar, so a piece of another thread's
    // line in the middle is caught.
    ASSERT_TRUE(thread >= 0 && thread < kThreads && line.ends_with('|') &&
                line.find_first_not_of('x', padding) == line.size() - 1)
        << line.substr(0, 100);
    // For thread 0 and n = 1 that is 5 + 7,919 = 7,924 characters, so a line that lost some of its
    // letters is caught as well.
    EXPECT_EQ(line.size(), fmt::format("{} {} |", thread, n).size() + (n * 7919 + thread) % 9000);
    // Lines may be missing, as the log drops them when it is full, but those of one thread must
    // not go backwards or repeat.
    EXPECT_GE(n, next[thread]) << line.substr(0, 20);
    next[thread] = n + 1;
    ++taken;
  }
  // Each of the 16,000 lines was either read or counted as lost.
  EXPECT_EQ(taken + lost, kThreads * kLines);
}

TEST(LogWriter, ItEndsInBoundedTimeWritingWhatItHoldsWhileTheReaderTakesIt) {
  {
    const Pipe pipe;
    auto log = std::make_unique<LogWriter>(pipe.writer);
    // More than the pipe holds, so that some wait in the log as it ends.
    constexpr int kLines = 1'000;
    for (int n = 0; n < kLines; ++n) log->Write(Numbered(n));
    // The log is destroyed on another thread, because it may have to wait until this one makes
    // room in the pipe.
    auto ended = std::async(std::launch::async, [&] { log.reset(); });
    // Time for the destructor to start and meet a full pipe: 1,000 lines are 102,000 bytes. It
    // must not give up on the rest in this pause.
    std::this_thread::sleep_for(200ms);
    std::string read;
    do {
      read += pipe.Drain();
    } while (ended.wait_for(10ms) != std::future_status::ready);
    // Takes what was written between the last drain and the end of the log.
    read += pipe.Drain();
    const std::vector<std::string> lines = Split(read);
    ASSERT_EQ(lines.size(), kLines);
    EXPECT_EQ(lines.back(), Numbered(kLines - 1));
  }
  // And though nobody does.
  const Pipe pipe;
  auto log = std::make_unique<LogWriter>(pipe.writer);
  for (int n = 0; n < kBurst; ++n) log->Write(Numbered(n));
  auto ended = std::async(std::launch::async, [&] { log.reset(); });
  // A future from std::async waits in its destructor until its task is done. If the log does hang,
  // the pipe has to be drained, or the test would hang with it instead of failing.
  if (ended.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "waits for the reader";
    while (ended.wait_for(10ms) != std::future_status::ready) pipe.Drain();
  }
}

TEST(ServerProgram, LogsEachRequestInALineUnlessQuiet) {
  using testing::Contains;
  using testing::ContainsRegex;
  using testing::HasSubstr;
  using testing::Not;
  const std::string time = R"(^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z )";
  const TemporaryFolder folder;
  const std::filesystem::path log = folder.Path() / "log";
  for (const bool quiet : {false, true}) {
    // Both rounds use the same path, so the lines of the first must be gone before the quiet round
    // is checked.
    std::filesystem::remove(log);
    std::vector<std::string> arguments = {"--trust-proxy", "127.0.0.7"};
    if (quiet) arguments.emplace_back("--quiet");
    ServerProcess server(folder.Path() / "data", arguments, log);
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    Answer(port, "127.0.0.9", "");
    Answer(port, "127.0.0.7", "X-Forwarded-For: 203.0.113.9\r\n");
    const Client client = Client::OverSocket(server.Url());
    // Carries no token, and its body is broken JSON as well. The log must show 401 with the
    // missing token as the reason, so the token is checked before the body is parsed.
    client.Post(kDocuments + ":commit", "{");
    ASSERT_EQ(server.Stop(SIGTERM), 0);

    const std::vector<std::string> lines = LinesOf(log);
    const std::string all = fmt::format("{}", fmt::join(lines, "\n"));
    // The line about the data folder is expected in both rounds: --quiet leaves out the requests,
    // not what the server says at its start.
    EXPECT_THAT(all, HasSubstr("data folder " + (folder.Path() / "data").string() + ", database version "));
    EXPECT_THAT(all, Not(HasSubstr("a-secret")));
    if (quiet) {
      EXPECT_THAT(all, Not(HasSubstr("/probe"))) << all;
      continue;
    }
    EXPECT_THAT(lines, Contains(ContainsRegex(time + R"(127\.0\.0\.9 GET /probe 200 [0-9]+\.[0-9]{3}ms$)"))) << all;
    EXPECT_THAT(lines, Contains(ContainsRegex(time + R"(203\.0\.113\.9 GET /probe 200 )"))) << all;
    EXPECT_THAT(lines,
                Contains(ContainsRegex(time + R"(127\.0\.0\.1 POST /v1/projects/brontel/databases/\(default\)/)"
                                              R"(documents:commit 401 [0-9.]+ms The request has no bearer token$)")))
        << all;
  }
}

// As a log shipper that hangs leaves it, or `brontel-server | less` unread.
TEST(ServerProgram, ALogThatNobodyReadsHoldsUpNoRequestNorTheEnd) {
  const TemporaryFolder folder;
  const std::filesystem::path log = folder.Path() / "log";
  ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
  // There, so that the server can open the pipe, but reading nothing until the server has ended.
  const int reader = open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ServerProcess server(folder.Path() / "data", {}, log);
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  // The answer has one second to come, so a server that waits for its log shows up as a wrong
  // status.
  const auto status = [port](const char* from, const std::string& request) {
    const RawConnection connection(port, from);
    connection.Send(request);
    return StatusOf(connection.Receive(1s));
  };
  // Each logged in a line of some 2 KB: 1,200 of them are past what the pipe holds (64 KiB) and what the log queues.
  const std::string unknown = "GET /" + std::string(2000, 'x') + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  int held = 0;
  for (int request = 0; request < 1200; ++request) {
    ASSERT_EQ(status("127.0.0.5", unknown), 404) << "request " << request << ", " << held << " bytes in the pipe";
    // Asks how many bytes wait in the pipe without taking any. The number only serves the failure
    // messages.
    ioctl(reader, FIONREAD, &held);
  }
  // Full: it takes not a page more.
  const int probe = open(log.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  // A non-blocking write of PIPE_BUF bytes goes in whole or not at all. So -1 means that there is
  // no room for it, and no dashes end up among the log's lines.
  EXPECT_EQ(write(probe, std::string(PIPE_BUF, '-').data(), PIPE_BUF), -1) << held << " bytes in the pipe";
  close(probe);
  // Requests that write to the database must get through as well. This one comes from another
  // address, so its log line would stand out among those read below.
  EXPECT_EQ(status("127.0.0.6",
                   "POST /identitytoolkit.googleapis.com/v1/accounts:signUp HTTP/1.1\r\nHost: x\r\n"
                   "Connection: close\r\nContent-Length: 2\r\n\r\n{}"),
            200);

  auto stopped = std::async(std::launch::async, [&] { return server.Stop(SIGTERM); });
  if (stopped.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "waits for the log's reader to end";
    // Without the kill, the get below would wait for ever on a server that waits for its reader.
    // Its status then fails the test too.
    kill(server.Pid(), SIGKILL);
  }
  EXPECT_EQ(stopped.get(), 0);
  std::string read;
  std::array<char, 65536> buffer{};
  // The server has ended and the probe is closed, so no writer is left and read gives 0 once the
  // pipe is empty.
  for (ssize_t got = 0; (got = ::read(reader, buffer.data(), buffer.size())) > 0;) read.append(buffer.data(), got);
  close(reader);
  const std::vector<std::string> lines = Split(read);
  ASSERT_FALSE(lines.empty());
  EXPECT_THAT(lines.front(), testing::HasSubstr("data folder "));
  // Whole lines only.
  for (const std::string& line : std::span(lines).subspan(1))
    EXPECT_THAT(line, testing::HasSubstr("Z 127.0.0.5 " + unknown.substr(0, 2005) + " 404 ")) << line.substr(0, 60);
}

TEST(ServerProgram, SaysWhichVersionItUpgradedTheDatabaseFrom) {
  const TemporaryFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  const std::filesystem::path log = folder.Path() / "log";
  {
    // Runs just long enough to make the database. The server has to be gone before the tables are
    // changed under it.
    ServerProcess made(data);
  }
  // Back to the tables of version 2.
  Database(data / "backend.sqlite").RunScript(kBackToVersion2.c_str());
  // With --quiet the log gets no lines for requests, so the last line is the one about the
  // database.
  ServerProcess upgraded(data, {"--quiet"}, log);
  ASSERT_EQ(upgraded.Stop(SIGTERM), 0);
  EXPECT_THAT(LinesOf(log), testing::Contains(testing::ContainsRegex(
                                R"(data folder .*, database version [0-9]+, upgraded from version 2$)")));
  ServerProcess again(data, {"--quiet"}, log);
  ASSERT_EQ(again.Stop(SIGTERM), 0);
  // Once up to date, it says nothing of the past.
  EXPECT_THAT(LinesOf(log).back(), testing::Not(testing::HasSubstr("upgraded")));
}

TEST(ServerProgram, SaysWhenTheDatabaseIsNewWithHowManyRivals) {
  const TemporaryFolder folder;
  const std::filesystem::path log = folder.Path() / "log";
  struct Case {
    std::string data, rivals, news;
  };
  // The third case starts on the folder the first one made. Asking for 3 rivals then changes
  // nothing, and since the pattern must match the whole line, the empty ending demands that the
  // line stops after the version.
  for (const auto& [data, rivals, news] : {
           Case{"none", "0", ", new, seeded with no rivals"},
           Case{"three", "3", ", new, seeded with 3 rivals"},
           Case{"none", "3", ""},
       }) {
    SCOPED_TRACE(data + " " + rivals);
    ServerProcess server(folder.Path() / data, {"--quiet", "--rival-count", rivals}, log);
    ASSERT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_THAT(LinesOf(log).back(), testing::MatchesRegex(".*, database version [0-9]+" + news));
  }
}

// A limit of open files that leaves too few to serve with stops the server as it starts, in words, and leaves no
// data folder behind. One that leaves a few more than the server holds once it has started serves connection after
// connection, on every one of its loops, each of which has made its own descriptors at start.
TEST(ServerProgram, TooFewOpenFilesAreRefusedAtStartInWords) {
  const TemporaryFolder folder;
  const std::filesystem::path errors = folder.Path() / "errors";
  const int status =
      support::RunServerProgram({"--data", folder.Path() / "data", "--listen", "127.0.0.1:0"}, 16, errors);
  // This is a raw wait status, so it must first be shown that the program exited by itself. A
  // crash would also be a failure to start, but not one put in words.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_THAT(LinesOf(errors),
              testing::ElementsAre(testing::HasSubstr("The limit of open files, 16, is too small to serve with")));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"));

  const ServerProcess server(folder.Path() / "few");
  // Each entry of this folder is one descriptor that the server has open.
  const auto held = std::distance(std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.Pid())), {});
  // Lowers the limit of the running server from outside: with 40 descriptors held it becomes 48,
  // which leaves eight.
  const rlimit few{.rlim_cur = static_cast<rlim_t>(held) + 8, .rlim_max = static_cast<rlim_t>(held) + 8};
  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &few, nullptr), 0);
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  // Twice as many connections as there are spare descriptors, one after another. If the server
  // kept even one open for each, it would run out on the way.
  for (int n = 0; n < 16; ++n) {
    const RawConnection connection(port);
    ASSERT_TRUE(connection.Send("GET /probe HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    ASSERT_EQ(StatusOf(connection.Receive(3s)), 200) << n;
  }
}

TEST(ServerProgram, AnAddressInUseLeavesNoDataFolderBehind) {
  const TemporaryFolder folder;
  const ServerProcess first(folder.Path() / "first");
  // Without the scheme, what is left is the host and port that --listen takes.
  const std::string address = first.Url().substr(std::string_view("http://").size());
  EXPECT_NE(support::RunServerProgram({"--data", folder.Path() / "second", "--listen", address}), 0);
  // The address has to be claimed before the data folder is made, or the failed start would leave
  // an empty one behind.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "second"));
}

}  // namespace
}  // namespace backend::test
