/*
 * Sends game events through TrackingManager to recording vendors and compares the text that each
 * of them receives. A test puts a YAML configuration in place and calls Init, which creates the
 * vendors by class name; from then on each callback adds a line with the vendor's id to one shared
 * list. Take empties that list, and EventsOf narrows it to what a single call caused. The last
 * tests also look at the purchases and ad revenue handed to the attribution service, and at the
 * counts kept in Preferences.
 */
#include "content/config/third_party_config.h"
#include "engine/data/preferences.h"
#include "facades/classes.h"
#include "facades/tracking/tracking_manager.h"
#include "platform/device/attribution.h"
#include "support/world_test.h"

namespace korvel::tracking {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using T = TrackingManager;

// The vendors are created from the configuration, so a test holds no pointer to them. They write
// to this common list instead, which also keeps the order of calls between vendors.
const WorldLocal<std::vector<std::string>> heard;

// Each callback becomes one line that starts with the vendor's id, such as "2 init". EventsOf
// relies on that prefix.
class Listener : public TrackingVendor {
 public:
  void Init() override { Note("init"); }
  void OnEvent(std::shared_ptr<const TrackingEvent> event) override { Note(event->ToString()); }
  void OnAppQuit() override { Note("quit"); }
  void OnUserLogin(const std::string& authId) override { Note("login " + authId); }

 private:
  void Note(const std::string& text) const { heard->push_back(fmt::format("{} {}", id, text)); }

  FIELDS(Listener, (TrackingVendor))
};

class TrackingTest : public support::WorldTest {
 protected:
  TrackingTest() {
    RegisterFacadesClasses();
    // The name has to match className in the YAML, or Init cannot create the vendor.
    RegisterClass<Listener>("Listener");
  }

  // The configuration has to be replaced before T::Init reads it. The default has one vendor with
  // id 1, as EventsOf expects.
  static void Init(std::string_view yaml = "vendors: [{id: 1, name: a, className: Listener}]") {
    ThirdPartyConfig::Ins()->trackingConfig = FromTree<TrackingConfig>(ParseYaml(yaml, "test.yaml"));
    T::Init();
  }

  // Leaves an empty list behind, so the next call returns only what was heard since.
  static std::vector<std::string> Take() { return std::exchange(*heard, {}); }

  // What vendor 1 hears of the call, without the play time.
  static std::string EventsOf(const std::function<void()>& call) {
    // Drops what earlier calls left, so that only this call is compared.
    Take();
    call();
    std::string events;
    // Skips the two characters of "1 " and stops before "(life_time,". Whatever follows the play
    // time is lost too, so it has to be the last parameter. An id of two digits would shift the
    // cut. Several events from one call are joined without a separator.
    for (const std::string& line : Take()) events += line.substr(2, line.find("(life_time,") - 2);
    return events;
  }
};

TEST_F(TrackingTest, EventsReachTheVendorsThatTheConfigurationNames) {
  // No vendor exists yet, and the list at the end holds no trace of this call.
  T::OnBootCompleted();
  Init(R"(
    vendors:
      - {id: 1, name: a, className: Listener}
      - {id: 2, name: b, className: Listener, asDefault: false}
      - {id: 3, name: c, className: Listener, enabled: false}
      - {id: 4, name: d, className: Unknown}
      - {id: 5, name: e, className: TickInterval}
    customEvents:
      - {name: native, vendorIds: [1]}
      - {name: native, vendorIds: [2, 3]}
      - {name: auth_failed, vendorIds: [4]})");
  EXPECT_THAT(TakeErrors(), ElementsAre("korvel.tracking.Unknown is null", testing::_));
  // "native" is configured twice and the later entry wins: it names vendors 2 and 3, and 3 is
  // disabled, so only 2 hears it. "auth_failed" goes to vendor 4 alone, which could not be
  // created, so nobody does. "auth_success" has no entry and goes to the default vendors, which
  // leaves out 2 because of asDefault: false.
  T::OnNativeShow();
  T::OnAuthFailed();
  T::OnAuthSuccess();
  T::OnUserLogin("ann");
  world->Quit();
  // The login and the quit also reach vendor 1 alone, although vendor 2 was initialized.
  EXPECT_THAT(Take(), ElementsAre("1 init", "2 init", "2 <native> (life_time,0)|", "1 <auth_success> (life_time,0)|",
                                  "1 login ann", "1 quit"));
}

TEST_F(TrackingTest, DefaultsFillGapsAndThePlayTimeRoundsToEven) {
  Init();
  T::SetDefaultEventParameters("view", "Shop");
  // The refused call must leave the earlier default alone: event "b" below still carries "Shop".
  EXPECT_THROW(T::SetDefaultEventParameters("view", std::nullopt), NullReferenceError);
  Take();
  *T::lifeTime = 2.5;
  // The caller's life_time of 9 is replaced by the real play time, where 2.5 rounds to the even 2.
  // The parameter without a value is left out. "b" keeps its first place but takes its last value,
  // and the caller's own view beats the default.
  T::SendEvent("a", {{"life_time", 9}, {"none", std::nullopt}, {"b", 1}, {"view", "own"}, {"b", true}});
  *T::lifeTime = 3.5;
  // Here 3.5 rounds to 4, also even. The default view is added before the play time.
  T::SendEvent("b");
  EXPECT_THAT(Take(), ElementsAre("1 <a> (life_time,2)|(b,True)|(view,own)|", "1 <b> (view,Shop)|(life_time,4)|"));
}

TEST_F(TrackingTest, OperationsSendTheirNamesAndParameters) {
  Init();
  // The cases share one world and their order matters. The first purchase reports level 1 and
  // Normal because no level has started. The ad cases take level 3 and Easy from OnLevelStart just
  // before them, and the skipped tutorial takes its view from OnEnterView. The amount of
  // 5000000000 does not fit into 32 bits, so it shows that the value is not cut.
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { T::OnIAPPurchased(1.99, "EUR", 1, "p1", "t9"); },
       "<iap_sdk> "
       "(revenue,1.99)|(currency,EUR)|(quantity,1)|(content_id,p1)|(receipt_id,1)|(level,1)|(level_mode,Normal)|(value,"
       "1.99)|"},
      {[] { T::OnSpendCurrency(5'000'000'000, "Gem", "shop", "x"); },
       "<spend_virtual_currency> (value,5000000000)|(virtual_currency_name,Gem)|(source,shop)|(source_content,x)|"},
      {[] { T::OnRewardAdsComplete("net", "Main", "win"); },
       "<rewarded_complete> (ad_network,net)|(placement,Main)|(context,win)|"},
      {[] { T::OnRewardInterShowComplete("net", "Main"); },
       "<reward_inter_complete> (ad_network,net)|(placement,Main)|"},
      {[] { T::OnLevelFail(2, "Hard", 4, 70); },
       "<level_fail> (level,2)|(level_mode,Hard)|(attempt_num,4)|(level_score,70)|"},
      {[] { T::OnLevelEnd(2, "Hard", 1, 3, true, 4, 5, 6, 7, "time", 8, 9, 10, 11); },
       "<level_end> "
       "(level,2)|(value,2)|(level_mode,Hard)|(level_score,3)|(attempt_num,1)|(action_num,5)|(continue_num,6)|"
       "(use_item_num,7)|(play_time,4)|(remain_item,10)|(remain_move,9)|(remain_space,11)|(remain_time,8)|(win,True)|("
       "lose_cause,time)|"},
      {[] { T::OnLevelStart(3, "Easy", 1); }, "<level_start> (level,3)|(value,3)|(level_mode,Easy)|(attempt_num,1)|"},
      {[] { T::OnAdsImpress("ironSource", "m", "s", "u", "LEADER", "USD", 0.25); },
       "<ad_impression> "
       "(ad_platform,ironSource)|(medium,m)|(ad_source,s)|(ad_unit_name,u)|(ad_format,LEADER)|(currency,USD)|(value,0."
       "25)|"
       "<ad_revenue_sdk> (ad_format,banner)|(level,3)|(level_mode,Easy)|(value,0.25)|(currency,USD)|"},
      {[] { T::OnAdmobAdRevenue({"u", "native", "s", 0.5, "USD", 2}); },
       "<admob_ad_revenue> (valuemicros,0.5)|(currency,USD)|(precision,2)|(adunitid,u)|(network,admob_native)|"
       "<ad_revenue_sdk> (ad_format,native)|(level,3)|(level_mode,Easy)|(value,0.5)|(currency,USD)|"},
      {[] { T::OnAdmobAdRevenue({"u", "INTER", "s", 0.51, "USD", 2}); },
       "<ad_revenue_sdk_error> (level,3)|(level_mode,Easy)|(ad_format,INTER)|(value,0.51)|(currency,USD)|"},
      {[] { T::OnEnterView("Shop"), T::OnTutorialSkipped("t", 2); },
       "<enter_view> (view,Shop)|<tutorial_skip> (tutorial_id,t)|(step,2)|(view,Shop)|"},
  };
  for (const auto& [call, events] : cases) EXPECT_EQ(EventsOf(call), events);

  const platform::Attribution& attribution = platform::Attribution::Ins();
  // Three ad revenues were reported above, but only the native one reached the attribution
  // service. The ironSource one is not passed on, and the one of 0.51 became an error event.
  ASSERT_EQ(attribution.adRevenues.size(), 1u);
  EXPECT_EQ(attribution.adRevenues[0].source, "admob_sdk");
  EXPECT_EQ(attribution.adRevenues[0].placement, "native");
  EXPECT_THAT(attribution.events, IsEmpty()) << "no token is configured";
  // Setting the token after Init is enough, because it is looked up at the purchase.
  ThirdPartyConfig::Ins()->trackingConfig.androidAdjust.iapEventToken = "token";
  T::OnIAPPurchased(1.99, "EUR", 1, "p1", "t9");
  // If no event was sent, at() throws, where an index would read past the end.
  EXPECT_EQ(attribution.events.at(0).revenue, 1.99);
}

TEST_F(TrackingTest, OnlyTheFirstDaysAndMatchesAreReported) {
  Init();
  // The saved counts sit on both sides of each limit. The call adds one first and reports the new
  // count, so a saved 29 gives day 30, the last one sent. The first day is not sent, and neither
  // is match 71.
  const std::tuple<const char*, void (*)(), int, const char*> cases[] = {
      {"korvelscore_played_day", T::OnFirstLoginDay, 0, ""},
      {"korvelscore_played_day", T::OnFirstLoginDay, 1, "<day_play> (day,2)|"},
      {"korvelscore_played_day", T::OnFirstLoginDay, 29, "<day_play> (day,30)|"},
      {"korvelscore_played_day", T::OnFirstLoginDay, 30, ""},
      {"korvelscore_match_count", T::OnMatchFinished, 69, "<match_finished> (count,70)|"},
      {"korvelscore_match_count", T::OnMatchFinished, 70, ""},
  };
  for (const auto& [key, call, saved, events] : cases) {
    Preferences::SetInt(key, saved);
    EXPECT_EQ(EventsOf(call), events) << key << saved;
    // The count goes on rising even when nothing is sent, otherwise it would stick at the limit.
    EXPECT_EQ(Preferences::GetInt(key), saved + 1);
  }
}

}  // namespace
}  // namespace korvel::tracking
