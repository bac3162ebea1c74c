/*
 * Starts the simulated cloud services, remote configuration and internet watcher, and checks what
 * they announce and leave behind. The fixture turns their events into words in one shared list, so
 * a test can compare both what was announced and in which order. Server answers, consent and
 * service status have to be set before StartWithRemoteConfig, because that call runs the whole
 * sequence before it returns. The watcher tests skip that start and let time pass instead, so that
 * its probes can run.
 */
#include "facades/classes.h"
#include "facades/firebase_manager.h"
#include "facades/internet_connection_watcher.h"
#include "facades/remote_config/remote_config.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/device/messaging.h"
#include "support/device_test.h"

namespace korvel {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The two defaults differ from each other and from the values in the answer, which shows whether a
// field was read or kept. With {"second":7} the result is (1, 7).
struct Gaps {
  int first = 1;
  int second = 2;

  FIELDS(Gaps, (), first, second)
};

class CloudStartTest : public support::DeviceTest {
 protected:
  CloudStartTest() {
    RegisterFacadesClasses();
    FirebaseManager::onInitialized->Add([this] { events.push_back("started"); });
    FirebaseManager::onInitializeFailed->Add([this] { events.push_back("failed"); });
    FirebaseManager::OnRemoteConfigFetchedCompleted->Add(
        [this](bool news) { events.push_back(news ? "new values" : "no news"); });
    InternetConnectionWatcher::OnNoConnection->Add([this] { events.push_back("offline"); });
    InternetConnectionWatcher::OnHaveConnection->Add([this] { events.push_back("online"); });
  }

  // Ten steps are enough for the start and the fetch to finish, so callers can check the events as
  // soon as this returns.
  void StartWithRemoteConfig() {
    RemoteConfig::Init();
    FirebaseManager::Init();
    Step(10);
  }

  std::vector<std::string> events;
};

TEST_F(CloudStartTest, TheStartAppliesConsentAndStartsMessaging) {
  // Consent is given before the services exist, so the start has to keep it and apply it once they
  // are up.
  FirebaseManager::UpdateConsentStatus(true, true, false, false);
  StartWithRemoteConfig();
  EXPECT_THAT(events, ElementsAre("started", "no news"));
  EXPECT_TRUE(FirebaseManager::IsRemoteConfigFetched());

  const Analytics& analytics = Analytics::Ins();
  EXPECT_EQ(analytics.consent,
            (AnalyticsConsent{.adUserData = ConsentStatus::Denied, .adPersonalization = ConsentStatus::Denied}));
  EXPECT_THAT(analytics.userProperties,
              ElementsAre(testing::Pair("allow_personalized_ads", "False"), testing::Pair("store", "gplay")));
  EXPECT_THAT(Messaging::Ins().topics, ElementsAre("generic"));
  EXPECT_EQ(Attribution::Ins().pushToken, Messaging::Ins().token);
  // The installation token is a credential, so no line of the information log may contain it.
  EXPECT_THAT(infos, testing::Each(testing::Not(HasSubstr(CloudServices::Ins().installationToken))));
}

TEST_F(CloudStartTest, AFailedStartSetsNothingUp) {
  // The status has to be in place before Init, which decides on it whether to go on.
  CloudServices::Ins().status = DependencyStatus::UnavailableOther;
  StartWithRemoteConfig();
  EXPECT_THAT(events, ElementsAre("failed"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_FALSE(FirebaseManager::Initialized());
  EXPECT_FALSE(Analytics::Ins().collectionEnabled);
}

TEST_F(CloudStartTest, AFailedFetchIsLoggedAndAnnouncesNothing) {
  SetNetworkUp(false);
  StartWithRemoteConfig();
  // The services themselves start without a network. The fetch alone fails, so neither "new
  // values" nor "no news" follows.
  EXPECT_THAT(events, ElementsAre("started"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(RemoteConfig::GetInt("gap", 60), 60);
}

TEST_F(CloudStartTest, RemoteValuesFallBackOnTheCallersDefault) {
  // Each entry is a string, even a number. An object is JSON inside a string, hence the escaped
  // quotes.
  AnswerWith("/config", HttpResult::Answered(200, R"({"entries":{"gap":"45","wide":"4294967301","word":"maybe",
      "gaps":"{\"second\":7}","unfit":"{\"first\":7,\"second\":\"x\"}"}})"));
  EXPECT_EQ(RemoteConfig::GetInt("gap", 60), 60) << "before Init";
  StartWithRemoteConfig();
  EXPECT_THAT(events, ElementsAre("started", "new values"));

  EXPECT_EQ(RemoteConfig::GetInt("gap", 60), 45);
  // 4294967301 is 2^32 + 5, and only the low 32 bits are kept, which leaves 5.
  EXPECT_EQ(RemoteConfig::GetInt("wide", 0), 5);
  // "maybe" is not a truth value, so the caller's default is returned.
  EXPECT_TRUE(RemoteConfig::GetBool("word", true));
  EXPECT_EQ(RemoteConfig::GetInt("absent", 60), 60);
  EXPECT_EQ(RemoteConfig::GetInt("absent", 1), 60) << "the first default stays";

  const auto gaps = std::make_shared<Gaps>();
  // The caller's object is filled in place and handed back. A field that the JSON lacks keeps its
  // value, here first = 1.
  EXPECT_EQ(RemoteConfig::GetObject("gaps", gaps), gaps);
  EXPECT_EQ(std::pair(gaps->first, gaps->second), std::pair(1, 7));
  // In "unfit" the first field could be read as 7, but the second is text. The result still has 1,
  // so an object that fails halfway is dropped whole.
  for (const char* key : {"unfit", "word", "nothing"}) EXPECT_EQ(RemoteConfig::Get(key, Gaps()).first, 1) << key;
  EXPECT_THROW(RemoteConfig::GetObject<Gaps>("gaps", nullptr), NullReferenceError);
}

TEST_F(CloudStartTest, TheWatcherAnnouncesEachChangeOnce) {
  EXPECT_TRUE(Await(InternetConnectionWatcher::CheckInternet()));
  Run(11);
  EXPECT_EQ(RequestsTo("/probe").size(), 3u);
  // Probes that keep finding the network up announce nothing, because only a change is an event.
  EXPECT_THAT(events, IsEmpty());

  SetNetworkUp(false);
  Run(2.1);
  EXPECT_THAT(events, ElementsAre("offline"));
  // Twenty more seconds offline must not repeat the announcement. The next list proves it, as it
  // holds a single "offline".
  Run(20);
  SetNetworkUp(true);
  Run(2.1);
  EXPECT_THAT(events, ElementsAre("offline", "online"));

  *InternetConnectionWatcher::ShouldCheckInternet = [] { return false; };
  // With the check switched off nobody notices the loss, so the last known state, online, stays.
  SetNetworkUp(false);
  Run(10);
  EXPECT_TRUE(InternetConnectionWatcher::Ins()->HaveInternet());
}

TEST_F(CloudStartTest, AThrottledProbeMeansOnlineAndAFailingOneFlaps) {
  // A 429 proves that the server was reached, so it counts as online. The 404 below counts as a
  // failure.
  AnswerWith("/probe", HttpResult::Answered(429, ""));
  EXPECT_TRUE(Await(InternetConnectionWatcher::CheckInternet()));
  AnswerWith("/probe", HttpResult::Answered(404, ""));
  Run(13);
  EXPECT_THAT(events, ElementsAre("offline", "online", "offline", "online"));
}

}  // namespace
}  // namespace korvel
