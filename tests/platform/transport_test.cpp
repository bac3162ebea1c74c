#include "platform/http/transport.h"

#include <latch>
#include <mutex>
#include <thread>

#include "backend/front/socket_server.h"
#include "support/device_test.h"

namespace platform {
namespace {

using engine::Task;
using testing::ElementsAre;
using namespace std::chrono_literals;

class TransportTest : public support::DeviceTest {
 protected:
  // Requests to /silent get no answer until the test ends.
  backend::HttpResponse Serve(const backend::HttpRequest& request) {
    if (request.target.starts_with("/silent")) ending.wait();
    const std::scoped_lock lock(mutex);
    heard.push_back(request.target);
    if (request.target == "/busy")
      return {.status = 503, .body = R"({"error":{"code":503,"message":"Too busy","status":"UNAVAILABLE"}})"};
    return {.status = request.target == "/missing" ? 404 : 200, .body = request.method + " " + request.body};
  }

  void TearDown() override { ending.count_down(); }

  // Written on the server's threads. An answer that came over the socket orders it for the kernel, but not for
  // ThreadSanitizer, which sees only the lock.
  std::vector<std::string> Heard() {
    const std::scoped_lock lock(mutex);
    return heard;
  }

  static Task<HttpResult> Send(HttpRequest request) { return Transport::Ins().Send(std::move(request)); }

  void LaunchInRealTime() {
    options.deterministic = false;
    Restart();
  }

  HttpResult AwaitInRealTime(const Task<HttpResult>& task) {
    for (int i = 0; i < 10'000 && !task.IsDone(); ++i) {
      std::this_thread::sleep_for(1ms);
      Step();
    }
    return task.Result();
  }

  const std::string probe = std::string(kHomeUrl) + "/probe";
  std::latch ending{1};
  std::mutex mutex;
  std::vector<std::string> heard;
  backend::SocketServer server{[this](const backend::HttpRequest& request) { return Serve(request); }};
};

TEST_F(TransportTest, InLockstepEveryAnswerComesInTheNextFrame) {
  std::vector<Task<HttpResult>> calls{Send({.url = probe}), Send({.url = server.Url() + "/a"})};
  SetNetworkUp(false);
  calls.push_back(Send({.url = probe}));
  for (const auto& call : calls) EXPECT_FALSE(call.IsDone());

  Step();
  EXPECT_TRUE(calls[0].Result().Succeeded());
  EXPECT_TRUE(calls[1].Result().Succeeded());
  EXPECT_EQ(calls[2].Result().outcome, HttpOutcome::ConnectionError);
}

TEST_F(TransportTest, TellsTheOutcomesApart) {
  EXPECT_EQ(Await(Send(HttpRequest::Form(server.Url() + "/form?", {{"a", "1 &"}, {"b", ""}}))).body,
            "POST a=1%20%26&b=");

  const HttpResult missing = Await(Send({.url = server.Url() + "/missing"}));
  EXPECT_EQ(missing.outcome, HttpOutcome::ProtocolError);
  EXPECT_EQ(missing.status, 404);

  EXPECT_EQ(missing.failure, HttpFailure::None);

  // A label longer than names may have fails in the resolver itself, which asks no server.
  const std::string unknownHost = "http://" + std::string(70, 'a') + ".invalid/";
  const std::vector<std::pair<std::string, HttpFailure>> unanswered{{"http://127.0.0.1:1/", HttpFailure::Refused},
                                                                    {unknownHost, HttpFailure::HostNotFound},
                                                                    {server.Url() + "/silent", HttpFailure::TimedOut},
                                                                    {"file:///etc/passwd", HttpFailure::Other},
                                                                    {"", HttpFailure::Other}};
  for (const auto& [url, failure] : unanswered) {
    const HttpResult result = Await(Send({.url = url, .timeoutSeconds = 0.2f}));
    EXPECT_EQ(result.outcome, HttpOutcome::ConnectionError) << url;
    EXPECT_EQ(result.failure, failure) << url;
    EXPECT_NE(result.error, "");
  }
  SetNetworkUp(false);
  EXPECT_EQ(Await(Send({.url = server.Url()})).failure, HttpFailure::NetworkDown);
}

// Not a refusal of the request itself, such as a 404: the server's own errors of 500 or above, which a boot names.
TEST_F(TransportTest, TellsOfEachRequestThatTheServerDidNotServeWhereItWent) {
  std::vector<std::string> heard;
  Transport::Ins().onFailed.Add([&](const std::string& address, const HttpResult& result) {
    heard.push_back(fmt::format("{} {} {}", address, result.error, result.ServersReason()));
  });
  Settings::Ins().backendUrl = "http://127.0.0.1:1/";
  const Task<HttpResult> home = Send({.url = probe + "?a=1"});
  Await(Send({.url = server.Url() + "/a"}));
  Await(Send({.url = server.Url() + "/missing"}));
  Await(Send({.url = server.Url() + "/busy"}));
  Await(home);
  EXPECT_THAT(heard, testing::UnorderedElementsAre(server.Url() + "/busy HTTP/1.1 503 Too busy",
                                                   "http://127.0.0.1:1/probe?a=1 Couldn't connect to server "));
}

TEST_F(TransportTest, AServiceHearsRequestsInOrderAndASilentOneHoldsUpNothing) {
  LaunchInRealTime();
  const Task<HttpResult> silent = Send({.url = server.Url() + "/silent/a"});
  std::vector<std::string> sent;
  std::vector<std::string> answered;
  Task<HttpResult> last;
  for (int i = 0; i < 20; ++i) {
    sent.push_back("/scores/" + std::to_string(i));
    last = Send({.url = server.Url() + sent.back()});
    last.WhenDone([&answered, target = sent.back()] { answered.push_back(target); });
  }
  AwaitInRealTime(last);
  EXPECT_EQ(Heard(), sent);
  EXPECT_EQ(answered, sent);
  EXPECT_FALSE(silent.IsDone());
}

TEST_F(TransportTest, QuittingDeliversTheLastRequestsButWaitsForNoSilentServer) {
  Send({.url = server.Url() + "/silent"});
  Send({.url = server.Url() + "/goodbye"});
  const auto start = std::chrono::steady_clock::now();
  Restart();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_THAT(Heard(), ElementsAre("/goodbye"));
}

TEST_F(TransportTest, TheSettingsMoveTheBackEnd) {
  Settings::Ins().backendUrl = server.Url() + "/";
  Await(Send({.url = probe + "?a=1"}));
  EXPECT_THAT(Heard(), ElementsAre("/probe?a=1"));
}

TEST_F(TransportTest, ABackEndThatCannotStartIsAnOutage) {
  Settings::Ins().backendFolder = "/dev/null/backend";
  EXPECT_EQ(Await(Send({.url = probe})).outcome, HttpOutcome::ConnectionError);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot start")));
}

}  // namespace
}  // namespace platform
