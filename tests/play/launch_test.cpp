#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/boot/boot_loader.h"
#include "economy/quests/user_quest.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/user_property.h"
#include "play/play_test.h"
#include "support/self_signed_server.h"
#include "support/server_process.h"

namespace play {
namespace {

// A loopback port that is taken and never listened on: every connection to it is refused.
class RefusingPort {
 public:
  RefusingPort() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("Cannot take a port");
    host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  }
  RefusingPort(const RefusingPort&) = delete;
  ~RefusingPort() { close(socket); }

  int socket;
  std::string host;
};

// Gives every request one answer: a proxy's while the server behind it is down, or the server's own when it is busy.
class OneAnswerServer {
 public:
  OneAnswerServer(int status, std::string body, std::string type) {
    const auto answer = [=](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, type);
    };
    server.Get(".*", answer);
    server.Post(".*", answer);
    // So that stopping waits for no connection that the game keeps open.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  OneAnswerServer(const OneAnswerServer&) = delete;
  ~OneAnswerServer() { server.stop(); }

  std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

 private:
  httplib::Server server;
  int port = 0;
  std::jthread thread;
};

class LaunchTest : public PlayTest, public testing::WithParamInterface<std::string> {
 protected:
  LaunchTest() { options.profile = GetParam(); }

  bool SaysThatItWaits() { return ShowsText("Waiting for a connection"); }
};

INSTANTIATE_TEST_SUITE_P(, LaunchTest, testing::Values("live", "offline", "debug"),
                         [](const auto& info) { return info.param; });

TEST_P(LaunchTest, AFirstLaunchReachesTheLobbyWithNoQuestionAsked) { WaitForView("Main"); }

TEST_P(LaunchTest, WithoutANetworkItWaitsOrUsesWhatItHasKept) {
  Game().SetNetwork(false);
  WaitUntil("word of the network", [&] { return SaysThatItWaits(); });
  Game().Wait(10);
  Game().SetNetwork(true);
  WaitForView("Main");

  Restart();
  Game().SetNetwork(false);
  Game().Wait(10);
  EXPECT_TRUE(GetParam() == "offline" ? ShowsView("Main") : ShowsView("Main") || SaysThatItWaits());
  Game().SetNetwork(true);
  WaitForView("Main");
  TakeErrors();
}

class UnreachableServerTest : public PlayTest {};

TEST_F(UnreachableServerTest, TheBootNamesTheHostAndTheReasonAndLogsEachTryOnce) {
  const RefusingPort port;
  options.backend = "http://" + port.host + "/";
  const std::string status = "Cannot reach " + port.host + " — connection refused";
  WaitUntil("the reason", [&] { return ShowsText(status); });

  constexpr double kWaited = 30;
  Game().Wait(kWaited);
  EXPECT_FALSE(ShowsView("Main"));
  EXPECT_TRUE(ShowsText(status)) << "while it tries again";
  const std::vector<std::string>& lines = Warnings();
  for (const std::string& line : lines) {
    EXPECT_THAT(line, testing::HasSubstr("no answer from http://" + port.host + "/"));
    EXPECT_THAT(line, testing::HasSubstr("Couldn't connect to server"));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("?"))) << "a query may carry a key";
  }
  // The host finds each in the log beside the saves, with its time.
  std::ifstream log(options.dataFolder / "brontel.log");
  std::vector<std::string> logged;
  for (std::string line; std::getline(log, line);) logged.push_back(line);
  EXPECT_THAT(
      logged,
      testing::Contains(testing::ContainsRegex(
          R"(^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z \[warning\] .*no answer from http://)" +
          port.host)));
  // A try follows the connection watcher's checks, two seconds apart, or the loader's pause.
  constexpr double kWatcherSeconds = 2;
  EXPECT_GE(lines.size(), kWaited / korvel::BootLoader::kRetrySeconds / 2);
  EXPECT_LE(lines.size(), kWaited / kWatcherSeconds + 2);
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("Couldn't connect to server"));
}

// The host learns from the status line why the server cannot be reached, not only that it cannot.
TEST_F(UnreachableServerTest, TheBootTellsACertificateANameAndARefusalApart) {
  const RefusingPort port;
  const support::SelfSignedServer impostor;
  // A label longer than names may have fails in the resolver itself, which asks no server.
  const std::string unknownHost = std::string(70, 'a') + ".invalid";
  struct Case {
    std::string backend, status, logged;
  };
  bool first = true;
  for (const auto& [backend, status, logged] : {
           Case{impostor.Url(), "Cannot reach " + impostor.Host() + " — certificate not trusted", "certificate"},
           Case{"http://" + unknownHost + "/", "Cannot reach " + unknownHost + " — host not found", "resolve"},
           Case{"http://" + port.host + "/", "Cannot reach " + port.host + " — connection refused", "connect"},
       }) {
    SCOPED_TRACE(backend);
    options.backend = backend;
    if (!std::exchange(first, false)) Restart();
    WaitUntil("the reason", [&] { return ShowsText(status); });
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr(logged));
  }
}

// What the players of a host meet while the server behind its proxy restarts or has crashed, and while the server
// itself answers that it is busy or has failed.
TEST_F(UnreachableServerTest, TheBootNamesAProxyWhoseServerIsDownAndTheServersOwnErrors) {
  const std::string page = "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";
  const std::string busy =
      R"({"error":{"code":503,"message":"The server has too many requests at once","status":"UNAVAILABLE"}})";
  const std::string failed = R"({"error":{"code":500,"message":"Internal error","status":"INTERNAL"}})";
  // The warning names the address, then says what came back.
  struct Case {
    int status;
    std::string body, type, said, named, answered;
  };
  const std::string proxy = "Cannot reach {} — the server behind it is not answering";
  bool first = true;
  for (const auto& [status, body, type, said, named, answered] : {
           Case{502, page, "text/html", proxy, "failed: no answer from http://{}/", ": HTTP/1.1 502"},
           Case{503, page, "text/html", proxy, "failed: no answer from http://{}/", ": HTTP/1.1 503"},
           Case{504, "", "text/plain", proxy, "failed: no answer from http://{}/", ": HTTP/1.1 504"},
           Case{503, busy, "application/json", "{} is busy — the game will try again",
                "failed: the server is busy, and the game will try again: http://{}/",
                " answered HTTP/1.1 503 (The server has too many requests at once)"},
           Case{500, failed, "application/json", "{} had an error (HTTP 500) — the game will try again",
                "failed: the server had an error, and the game will try again: http://{}/",
                " answered HTTP/1.1 500 (Internal error)"},
       }) {
    SCOPED_TRACE(status);
    const OneAnswerServer server(status, body, type);
    options.backend = "http://" + server.Host() + "/";
    if (!std::exchange(first, false)) Restart();
    const size_t warned = Warnings().size();
    const std::string shown = fmt::format(fmt::runtime(said), server.Host());
    WaitUntil("a try that failed", [&] { return Warnings().size() > warned; });
    WaitUntil("the status of the try", [&] { return ShowsText(shown) || ShowsText("Waiting for a connection"); });
    EXPECT_TRUE(ShowsText(shown));
    const std::string& line = Warnings()[warned];
    EXPECT_THAT(line, testing::HasSubstr(fmt::format(fmt::runtime(named), server.Host())));
    EXPECT_THAT(line, testing::EndsWith(answered));
    TakeErrors();
  }
}

// A host who runs the server with a leaderboard key of its own and forgets to hand it out.
class KeyedServerTest : public PlayTest {};

TEST_F(KeyedServerTest, APlayerWithoutTheServersKeyIsToldWhyTheirScoresAreOnNoBoard) {
  const support::TemporaryFolder serverFolder;
  setenv("BRONTEL_LEADERBOARD_KEY", "the-hosts-own-key", 1);
  const support::ServerProcess server(serverFolder.Path(), {"--rival-count", "20"});
  unsetenv("BRONTEL_LEADERBOARD_KEY");
  options.backend = server.Url();
  WaitForView("Main");
  PlayMatch();
  Tap("ContinueButton");
  WaitForView("Collection");
  Tap("TabRanking");
  WaitForView("Ranking");
  WaitUntil("the key named", [&] { return ShowsText("leaderboardKey"); });
  EXPECT_TRUE(ShowsText("ask its host for its leaderboardKey and put it in settings.yaml"));
  ExpectNoOverflow();
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("403")));
}

// A game that was played with the back end inside it, and is then given a server's address.
class MovingToAServerTest : public PlayTest {
 protected:
  // The daily quests' points, and each quest with whether it is claimed.
  static std::string DailyQuests() {
    constexpr int kDaily = 2000;
    std::string described = fmt::format("{} points:", korvel::UserQuest::Ins().FindGroup(kDaily)->Point());
    for (const auto& quest : korvel::SharedList<korvel::Quest>(korvel::UserQuest::Ins().FindByGroup(kDaily)))
      described += fmt::format(" {}{}", quest->DetailId(), quest->Claimed() ? " claimed" : "");
    return described;
  }
};

TEST_F(MovingToAServerTest, ThePlayersOwnProgressClaimsAndChoicesStayAndARankIsComparedOnlyOnItsBoard) {
  using namespace brontel;
  WaitForView("Main");
  constexpr int kIcon = 7;
  GameManager::Ins()->SetIcon(kIcon);
  Tap("TabShield");
  Tap("ClaimQuestButton");
  Game().Wait(3);
  const std::string quests = DailyQuests();
  ASSERT_THAT(quests, testing::HasSubstr(" claimed"));
  Tap("TabRanking");
  Game().Wait(3);
  const int rankSeenHere = RankingManager::Ins()->LastRank();
  ASSERT_GT(rankSeenHere, 0);

  const support::TemporaryFolder serverFolder;
  const support::ServerProcess server(serverFolder.Path(), {"--rival-count", "20"});
  options.backend = server.Url();
  for (const bool firstStartThere : {true, false}) {
    SCOPED_TRACE(firstStartThere);
    Restart(60);
    if (firstStartThere) Tap("GuestButton");
    WaitForView("Main");
    EXPECT_EQ(GameManager::Ins()->UserIconId(), kIcon);
    EXPECT_EQ(UserProperty::Icon(), GameConfig::Ins()->GetIconSprite(kIcon));
    EXPECT_EQ(DailyQuests(), quests);
    Tap("TabRanking");
    Game().Wait(3);
    // Far up the server's shorter board, which is no climb.
    EXPECT_LT(RankingManager::Ins()->CurrentRank, rankSeenHere);
    EXPECT_FALSE(ShowsView("RankUp"));
    Tap("TabBattle");
  }
}

}  // namespace
}  // namespace play
