#include <httplib.h>

#include <future>
#include <thread>

#include "backend/front/socket_server.h"
#include "online/http/game_service_api.h"
#include "online/online_test.h"
#include "platform/crypto.h"
#include "platform/http/transport.h"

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
  EXPECT_EQ(ParseQueries("base", {{"id", "a:b&c"}, {"on", true}, {"none", nullptr}, {"n", UINT64_MAX}}),
            "base?id=a:b&c&on=True&none=&n=18446744073709551615");
  EXPECT_EQ(ToJsonString({{"score", 1}, {"override", true}, {"ids", DataTree::MakeList({"a"})}, {"score", 10}}),
            R"({"score":"10","override":"true","ids":"[\"a\"]"})");
  EXPECT_EQ(ToJsonString({{"a", 1}, {"b", nullptr}}), "{}");
  EXPECT_THAT(infos, testing::Contains("Failed To Serialize "));
  EXPECT_THAT(BuilForm(ToDict({{"b", 1}, {"a", "x"}, {"b", 2}, {"c", 3}})),
              ElementsAre(Pair("b", "1"), Pair("a", "x")));

  const std::string cipher = platform::Base64Encode(platform::XxteaEncrypt(R"({"a":"1"})", "key"));
  EXPECT_THAT(BuilFormWithEncryptByKey("key", {{"a", 1}}), ElementsAre(Pair("data", cipher), Pair("enc", "1")));
  EXPECT_THROW(BuilFormWithEncrypt({}), std::invalid_argument);
}

TEST_F(Http, EachKindOfCallEndsAsItShould) {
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
    EXPECT_EQ(TakeErrors().size(), result.Succeeded() ? 0 : 1);
  }
}

TEST_F(Http, AFailureNamesTheAddressThatTheSettingsSentItTo) {
  Configure([](platform::Settings& settings) { settings.backendUrl = "http://127.0.0.5:1/"; });
  AnswerWith("/probe", HttpResult::Unanswered("refused"));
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
  const backend::SocketServer silent([wait = release.get_future().share()](const backend::HttpRequest&) {
    wait.wait();
    return backend::HttpResponse();
  });
  *RestAPI::timeOut = 1;
  EXPECT_THROW(Await(RestAPI::GET(silent.Url())), HttpError);
  release.set_value();
}

TEST_F(Http, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  impostor.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "{}"; });
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread thread([&] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();

  EXPECT_THAT([&] { Await(RestAPI::GET(fmt::format("https://127.0.0.1:{}/", port))); },
              ThrowsMessage<HttpError>(HasSubstr("certificate")));
  impostor.stop();
}

}  // namespace
}  // namespace korvel
