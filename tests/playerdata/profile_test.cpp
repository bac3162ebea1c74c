/*
 * Follows the player profile from stats and attributes on one device, through restarts and schema
 * changes, to a cloud document shared between devices. The schema authored in the fixture's
 * constructor decides which values exist, their number types and which of them leave the device.
 * Sync() opens a server session and waits for the merge with the document, and StoredDocument()
 * sends what is pending and returns what the cloud holds. Restart then keeps the local save, while
 * SwitchDevice leaves only the document to read from.
 */
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/documents.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/remote/firestore.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using namespace remotedata;
using platform::HttpResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The way an initial value is written sets the stat's type: 100 makes Elo an integer that refuses
// 0.5f, and 1.0 makes Luck a float. Without one, Vip starts as the integer 0.
constexpr const char* kSchema = R"(
properties:
  stats:
    - {id: 1, name: Elo, initValue: 100}
    - {id: 2, name: Luck, initValue: 1.0}
    - {id: 3, name: Vip, safe: true}
    - {id: 4, name: Hints, sync: false}
  attributes:
    - {id: 11, name: UserId, sync: false}
    - {id: 12, name: Name}
    - {id: 13, name: Icon, type: Sprite, initValue: {type: Sprite}}
  times: [{id: 21, name: Gift}]
)";

class ProfileTest : public support::PlayerTest {
 protected:
  ProfileTest() { Author("UserPropertyAsset", kSchema); }

  // The order matters: the sign-in supplies the id in the document's path, and the factory and the
  // updater are installed before the document is requested. A failed read leaves through Await as
  // an exception.
  FirestoreUserData& Sync() {
    Start(Mode::Server);
    SignInToAccount();
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<Firestore>());
    UserData::Ins().CreateRemoteUpdater();
    return *Await(RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", UserData::UserId()));
  }

  // Writes straight to the store, past the profile's own queue, so the session has not made this
  // change itself. A plain key such as Stats replaces the whole map, while a dotted one such as
  // Items.7 addresses a single entry.
  void ChangeStored(std::string_view json) {
    RemoteDataManager::Update();
    Await(platform::Documents::Update("Users/" + UserData::UserId(), ParseJson(json)));
  }
};

TEST_F(ProfileTest, AStatNotifiesItsIdThenItsNameThenTheEvent) {
  Start(Mode::Device);
  std::vector<std::string> heard;
  // Subscribed name first and id second, the reverse of the expected order, so the result cannot
  // come from the order of subscription.
  for (const std::string scope : {"Elo", "1"}) {
    UserData::Ins().Subscribe(scope, [&heard, scope](BaseUserData&) { heard.push_back(scope); }, false);
  }
  UserData::Ins().onStatUpdated.Add([&](const StatData& stat) { heard.push_back(stat.value.ToString()); });
  EXPECT_TRUE(UserData::AddStat("Elo", 5));
  EXPECT_THAT(heard, ElementsAre("1", "Elo", "105"));
}

TEST_F(ProfileTest, UnknownNamesAndWrongKindsChangeNothing) {
  Start(Mode::Device);
  EXPECT_FALSE(UserData::SetStat("Nope", 1) || UserData::AddStat(0, 1) || UserData::HaveStat(77));
  EXPECT_EQ(UserData::GetStatName(77), "N/A");
  // The checked calls return nothing to test, so an unknown id shows up as a logged error.
  UserData::SetCheckedStat(77, 1);
  UserData::AddCheckedStat(78, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no stat 77"), HasSubstr("no stat 78")));
  UserData::SetLanguage("Latin");
  EXPECT_EQ(UserData::Language(), "");
  // The type decides, not the value: 1.0f is whole and still refused for an integer stat.
  EXPECT_THROW(static_cast<void>(UserData::SetStat("Vip", 1.0f)), InvalidCastError);
  EXPECT_THROW(static_cast<void>(UserData::AddStat("Elo", 0.5f)), InvalidCastError);
  EXPECT_THROW(UserData::SetAttr("Icon", "text"), std::invalid_argument);
  EXPECT_EQ(UserData::Stat("Vip"), 0);
  EXPECT_EQ(UserData::Stat("Elo"), 100);
}

TEST_F(ProfileTest, SurvivesARestartAndAChangedSchema) {
  Author("GameDefinitionAsset", "features: [{id: 1, name: A, locked: true}, {id: 2, name: B}]");
  Start(Mode::Device);
  EXPECT_TRUE(UserData::SetStat("Elo", 250));
  EXPECT_TRUE(UserData::AddStat("Luck", 1.0f));
  EXPECT_TRUE(UserData::SetStat("Hints", 9));
  UserData::SetUserName("Füchsin");
  UserData::SetAttr("Icon", Sprite::Load("icons/diamond"));
  UserData::SetMusicOn(false);
  UserData::Time(21)->UpdateTimeBySecond("", 90);
  UserData::Ins().FindFeature(1)->Unlock();
  Restart(30);

  Author("GameDefinitionAsset", "features: [{id: 3, name: C, locked: true}, {id: 1, name: A, locked: true}]");
  // Saved values are matched by id, so Elo's 250 turns up as Trophies. Stat 3 is dropped, and stat
  // 5, which has no saved value, starts from its initial 5.
  Author("UserPropertyAsset", R"(
properties:
  stats: [{id: 1, name: Trophies, initValue: 7}, {id: 2, name: Luck}, {id: 4, name: Hints, safe: true}, {id: 5, name: New, initValue: 5}]
  attributes: [{id: 12, name: Name}, {id: 13, name: Icon, type: Sprite, initValue: {type: Sprite}}]
)");
  Start(Mode::Device);
  EXPECT_EQ(UserData::Stat("Trophies"), 250);
  EXPECT_EQ(UserData::Stat("Luck"), 2.0f);
  EXPECT_EQ(UserData::Stat("New"), 5);
  // Hints has become a safe stat here; its id and its name must still lead to the same value.
  EXPECT_EQ(UserData::Stat(4), UserData::Stat("Hints"));
  EXPECT_FALSE(UserData::HaveStat(3));
  EXPECT_EQ(UserData::UserName(), "Füchsin");
  EXPECT_EQ(UserData::Attr("Icon").AsSprite().Key(), "icons/diamond");
  EXPECT_FALSE(UserData::MusicOn());
  EXPECT_TRUE(UserData::SfxOn());
  // The new schema lists no times, yet the saved deadline survives: 90 seconds less the 30 of the
  // restart.
  EXPECT_NEAR(UserData::Time(21)->DiffSeconds(), 60, 0.01);
  // The saved unlocking wins over locked: true in the new definitions, where feature 1 has also
  // moved to second place.
  EXPECT_TRUE(UserData::Ins().FindFeature(1)->Unlocked());
  EXPECT_FALSE(UserData::Ins().FindFeature(2));
  EXPECT_TRUE(UserData::Ins().FindFeature(3)->Locked());
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(ProfileTest, ANewDocumentHoldsTheDefaultsAndWhatIsSynchronised) {
  Sync();
  // Stat 4 and attribute 11 are missing because they opt out of synchronising, and the sprite
  // attribute 13 is not sent either. Integer stats are stored as floating numbers, hence 100.0.
  DataTree expected = ParseJson(R"({"LoginDay": 0, "TutorialPlayeds": [], "Currencies": {},
      "Stats": {"1": 100.0, "2": 1.0, "3": 0.0}, "Attributes": {"12": ""}, "Progresses": null, "QuestGroups": null,
      "Stores": null, "Shops": null, "Items": null, "ChestKeys": null, "OnlineReward": null, "Arena": null,
      "TotalPurchase": 0, "InviteLink": null, "InviteCount": 0, "InviteRewardIds": []})");
  // The id differs from run to run, so it is copied into the expectation and its form is checked
  // separately.
  expected.Set("ProfileId", UserData::ProfileId());
  EXPECT_THAT(UserData::ProfileId(), testing::MatchesRegex("[A-Z0-9]{6}"));
  EXPECT_EQ(StoredDocument(), expected) << ToJson(StoredDocument());
}

TEST_F(ProfileTest, ASecondDeviceGetsTheProfileFromTheCloud) {
  Sync();
  EXPECT_TRUE(UserData::SetStat("Elo", 300));
  EXPECT_TRUE(UserData::SetStat("Luck", 2.5f));
  EXPECT_TRUE(UserData::SetStat("Vip", 1));
  EXPECT_TRUE(UserData::SetStat("Hints", 9));
  UserData::SetUserName("Fox");
  Await(UserData::Ins().UpdateLogin());
  const std::string profileId = UserData::ProfileId();
  // Called for its effect: the queued changes must reach the cloud before this device is left
  // behind.
  StoredDocument();

  SwitchDevice("tablet");
  Sync();
  EXPECT_EQ(UserData::ProfileId(), profileId);
  EXPECT_EQ(UserData::UserName(), "Fox");
  EXPECT_EQ(UserData::Stat("Elo"), 300);
  EXPECT_EQ(UserData::Stat("Luck"), 2.5f);
  EXPECT_EQ(UserData::Stat("Vip"), 1);
  EXPECT_EQ(UserData::Stat("Hints"), 0);
  // Fetches the deadline pushed by the first device; with it the tablet knows that today's login
  // has been counted.
  Await(SynchronizableTime::CacheTimes(UserData::UserId()));
  EXPECT_FALSE(Await(UserData::Ins().UpdateLogin()));
  EXPECT_EQ(UserData::LoginDay(), 1);
}

TEST_F(ProfileTest, ChangesMadeOfflineOrJustBeforeAPauseOrQuitAreNotRolledBack) {
  // The two ways a session may end: an orderly quit, and a pause followed by a crash, where the
  // pause is the last chance to save.
  const std::vector<std::function<void()>> endings = {
      [&] { Restart(); },
      [&] { world->SetPaused(true), Crash(); },
  };
  int elo = 100;
  Sync();
  // Four rounds take Elo from 101 to 104. Offline, the document still holds an older value at the
  // next Sync, and the local change must win over it.
  for (const bool online : {true, false}) {
    for (const auto& end : endings) {
      SetNetworkUp(online);
      EXPECT_TRUE(UserData::SetStat("Elo", ++elo));
      end();
      SetNetworkUp(true);
      Sync();
      EXPECT_EQ(UserData::Stat("Elo"), elo);
    }
  }
  // Leaves time for the last change to be sent, since the tablet can learn 104 only from the
  // cloud.
  Run(1);
  SwitchDevice("tablet");
  Sync();
  EXPECT_EQ(UserData::Stat("Elo"), elo);
}

TEST_F(ProfileTest, TheMergeSaturatesAndFillsWhatTheDocumentLacks) {
  Sync();
  UserData::SetUserName("Fox");
  // 1e30 exceeds an int and is held to its maximum, and the whole number 3 is read into a float
  // stat. Stat 4 is ignored as it does not synchronise, while the missing stat 3, the name and the
  // profile id are filled in again.
  ChangeStored(R"({"Stats": {"1": 1e30, "2": 3, "4": 8}, "Attributes": {}, "ProfileId": ""})");
  Restart();
  Sync();
  EXPECT_EQ(UserData::Stat("Elo"), std::numeric_limits<int>::max());
  EXPECT_EQ(UserData::Stat("Luck"), 3.0f);
  EXPECT_EQ(UserData::Stat("Hints"), 0);
  const DataTree stored = StoredDocument();
  EXPECT_TRUE(stored["Stats"].Has("3"));
  EXPECT_EQ(stored["Attributes"], ParseJson(R"({"12": "Fox"})"));
  EXPECT_THAT(stored["ProfileId"].AsText(), SizeIs(6));
}

TEST_F(ProfileTest, AFailedReadCreatesNothingAndItsRepeatRunsEachHookOnce) {
  Sync();
  EXPECT_TRUE(UserData::SetStat("Elo", 300));
  StoredDocument();
  SwitchDevice("tablet");
  AnswerWith("documents", HttpResult::Unanswered("down"));
  EXPECT_THROW(Sync(), platform::CloudError);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THROW(UserData::Ins().RemoteData(), std::invalid_argument);
  // Made before this device has read the document once, so the change to Elo must give way to the
  // stored 300, unlike an offline change on a device that had synchronised.
  EXPECT_TRUE(UserData::SetStat("Hints", 1) && UserData::SetStat("Elo", 1));

  ClearAnswer();
  // Sync installs the updater on each call, the failed one included. A hook left over from that
  // attempt, or a second merge, would raise the count above 1.
  int syncs = 0;
  UserData::Ins().Subscribe(UserData::kProfileScope, [&](BaseUserData&) { ++syncs; }, false);
  Sync();
  Sync();
  EXPECT_EQ(syncs, 1);
  EXPECT_EQ(UserData::Stat("Elo"), 300);
}

TEST_F(ProfileTest, OneBadValueFailsTheWholeRead) {
  Sync();
  // A fraction in an integer stat of one item fails the entire document; the item is not skipped,
  // and the error quotes the value.
  ChangeStored(R"({"Items.7": {"Id": 7, "Stats": {"1": 3.5}}})");
  Restart();
  EXPECT_THROW(Sync(), DataError);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("3.5")));
}

TEST_F(ProfileTest, TheQueueSendsOneUpdateWithTheLatestOfEachPath) {
  FirestoreUserData& document = Sync();
  StoredDocument();
  // Counted after the earlier changes have gone out, so that the difference belongs to the queue
  // alone.
  const size_t commits = RequestsTo(":commit").size();
  const auto arena = std::make_shared<RemoteArena>();
  document.AddRequest("Arena.Exp", 1);
  document.AddRequest("Arena.Level", 2);
  // Queuing the whole arena replaces the two requests below its path, so Exp ends as the object's
  // 0 and not 1. Level 3 comes later and is applied on top.
  document.AddRequest("Arena", arena);
  document.AddRequest("Arena.Level", 3);
  document.AddRequest("ChestKeys", -5, RemoteChestKey{.Amount = 4});
  // Changed after queuing and still stored, because the queue holds the shared object and reads it
  // only on sending.
  arena->Season = 9;

  const DataTree stored = StoredDocument();
  EXPECT_EQ(stored["Arena"]["Season"], 9);
  EXPECT_EQ(stored["Arena"]["Level"], 3);
  EXPECT_EQ(stored["Arena"]["Exp"], 0);
  EXPECT_EQ(stored["ChestKeys"]["-5"]["Amount"], 4);
  // With nothing queued, this must not cause another commit.
  StoredDocument();
  EXPECT_THAT(RequestsTo(":commit"), SizeIs(commits + 1));
}

TEST_F(ProfileTest, ADeviceInAnotherZoneReadsTheSameMoment) {
  FirestoreUserData& document = Sync();
  document.AddRequest("Shops", 1, RemoteShop{.NextRefreshTime = DateTime(2026, 7, 1, 12)});
  document.AddRequest("Shops", 2, RemoteShop());
  StoredDocument();
  UseSummerTime();
  SwitchDevice("tablet");
  const auto& shops = *Sync().Shops;
  // The moment is stored, not the clock face: 12:00 on the first device is 14:00 two hours further
  // east. An empty date is no moment and must stay empty instead of shifting.
  EXPECT_EQ(shops.at(1)->NextRefreshTime, DateTime(2026, 7, 1, 14));
  EXPECT_EQ(shops.at(2)->NextRefreshTime, DateTime());
  EXPECT_FALSE(shops.at(2)->ShopItems);
}

}  // namespace
}  // namespace korvel
