/*
 * Checks how requests are written and how each ending reaches the caller: as a result, an
 * HttpError or a DataError. Plain RestAPI calls give back text, while typed ones also parse it.
 * Answers are scripted per path, except where a test needs a server that stays silent or shows a
 * self-signed certificate.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "backend/front/socket_server.h"
#include "online/http/game_service_api.h"
#include "online/online_test.h"
#include "platform/crypto.h"
#include "platform/http/transport.h"
#include "support/self_signed_server.h"

namespace korvel {
namespace {

using platform::HttpResult;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;
using namespace WebRequestBuilder;

using Http = OnlineTest;

const std::string kUrl = "http://127.0.0.1:8890/probe";

TEST_F(Http, TheBuilderWritesWhatTheServicesExpect) {
  EXPECT_EQ(ParseQueries("base", {}), "base?");
  // Values go out unescaped, a bool as True and null as an empty value.
  EXPECT_EQ(ParseQueries("base", {{"id", "a:b&c"}, {"on", true}, {"none", nullptr}, {"n", UINT64_MAX}}),
            "base?id=a:b&c&on=True&none=&n=18446744073709551615");
  // Here every value becomes a string and a bool is in lower case. A repeated key keeps its first
  // place but takes the last value, so score is 10.
  EXPECT_EQ(ToJsonString({{"score", 1}, {"override", true}, {"ids", DataTree::MakeList({"a"})}, {"score", 10}}),
            R"({"score":"10","override":"true","ids":"[\"a\"]"})");
  // One null empties the whole object and is logged rather than thrown.
  EXPECT_EQ(ToJsonString({{"a", 1}, {"b", nullptr}}), "{}");
  EXPECT_THAT(infos, testing::Contains("Failed To Serialize "));
  // A repeated key ends the dictionary: b stays 1, and c, which follows the second b, is left out.
  EXPECT_THAT(BuilForm(ToDict({{"b", 1}, {"a", "x"}, {"b", 2}, {"c", 3}})),
              ElementsAre(Pair("b", "1"), Pair("a", "x")));

  const std::string cipher = platform::Base64Encode(platform::XxteaEncrypt(R"({"a":"1"})", "key"));
  EXPECT_THAT(BuilFormWithEncryptByKey("key", {{"a", 1}}), ElementsAre(Pair("data", cipher), Pair("enc", "1")));
  EXPECT_THROW(BuilFormWithEncrypt({}), std::invalid_argument);
}

TEST_F(Http, EachKindOfCallEndsAsItShould) {
  // Turns the outcome into a word to compare. Any other exception passes through and fails the
  // test.
  const auto ending = [this](const auto& task) -> std::string {
    try {
      Await(task);
      return "done";
    } catch (const HttpError& error) {
      EXPECT_THAT(error.what(), AllOf(StartsWith("HTTP ERROR "), EndsWith(" " + kUrl)));
      return "http";
    } catch (const DataError&) {
      return "json";
    }
  };
  // Each row holds the answer, then the ending of the plain calls and that of the typed ones.
  // Without an answer a plain call ends in an HttpError but a typed one in a DataError, whereas a
  // 404 is an HttpError for both.
  const std::tuple<HttpResult, std::string, std::string> cases[] = {
      {HttpResult::Answered(200, R"({"country":5,"more":1})"), "done", "done"},
      {HttpResult::Answered(200, "<html>"), "done", "json"},
      {HttpResult::Answered(404, "{}"), "http", "http"},
      {HttpResult::Unanswered("refused"), "http", "json"},
  };
  for (const auto& [result, text, typed] : cases) {
    AnswerWith("/probe", result);
    EXPECT_EQ(ending(RestAPI::GET(kUrl, {{"a", 1}})), text);
    EXPECT_EQ(ending(RestAPI::POST(kUrl, WebForm())), text);
    EXPECT_EQ(ending(RestAPI::GET<GeoCountry>(kUrl)), typed);
    EXPECT_EQ(ending(RestAPI::POST<GeoCountry>(kUrl, Pairs{{"a", 1}})), typed);
    EXPECT_EQ(ending(RestAPI::POST<GeoCountry, GeoCountry>(kUrl, {})), typed);
    // The five calls of a failing row log one error between them; a body that does not parse logs
    // none.
    EXPECT_EQ(TakeErrors().size(), result.Succeeded() ? 0 : 1);
  }
}

TEST_F(Http, AFailureNamesTheAddressThatTheSettingsSentItTo) {
  Configure([](platform::Settings& settings) { settings.backendUrl = "http://127.0.0.5:1/"; });
  AnswerWith("/probe", HttpResult::Unanswered("refused"));
  // The host of kUrl gives way to backendUrl while the path stays, and the error must name the
  // address really used.
  EXPECT_THAT([this] { Await(RestAPI::GET(kUrl, {})); },
              ThrowsMessage<HttpError>(EndsWith(" http://127.0.0.5:1/probe")));
}

TEST_F(Http, TheCountryComesFromTheGameServiceOrIsLogged) {
  EXPECT_EQ(Await(ApplicationHelper::GetGeoCountry())->country, "ZZ");
  EXPECT_EQ(RequestsTo("/get/geo?").size(), 1);
  SetNetworkUp(false);
  EXPECT_FALSE(Await(ApplicationHelper::GetGeoCountry()));
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Http, ASilentServerIsGivenUpOn) {
  std::promise<void> release;
  // A shared future can be copied along with the handler and waited on by several requests.
  const backend::SocketServer silent([wait = release.get_future().share()](const backend::HttpRequest&) {
    wait.wait();
    return backend::HttpResponse();
  });
  *RestAPI::timeOut = 1;
  EXPECT_THROW(Await(RestAPI::GET(silent.Url())), HttpError);
  // The handler is still blocked here and must be let go before silent is destroyed.
  release.set_value();
}

TEST_F(Http, ASelfSignedCertificateIsRefused) {
  const support::SelfSignedServer impostor;
  EXPECT_THAT([&] { Await(RestAPI::GET(impostor.Url())); }, ThrowsMessage<HttpError>(HasSubstr("certificate")));
  // Asks the transport directly, because HttpError carries the reason only as text.
  EXPECT_EQ(Await(platform::Transport::Ins().Send({.url = impostor.Url()})).failure,
            platform::HttpFailure::CertificateNotTrusted);
}

}  // namespace
}  // namespace korvel
