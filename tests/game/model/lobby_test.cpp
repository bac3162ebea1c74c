/*
 * Drives the lobby as a player's device would: the fixture signs a user in, builds the managers
 * and runs frames until the game reports that it is ready. The tests then change the player's
 * state through these singletons and read the outcome from them or from the stored documents. What
 * must outlast a session is checked by a crash, a restart or a change of device, after which the
 * lobby is opened again.
 */
#include "backend/base/database.h"
#include "backend/documents/document_table.h"
#include "content/config/global_config.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/flow/messages.h"
#include "game/model/classes.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/sound/sound_manager.h"
#include "game/model/user_property.h"
#include "platform/cloud/documents.h"
#include "support/device_test.h"

namespace brontel {
namespace {

using testing::ElementsAre;
using enum TroopClass;

class LobbyTest : public support::DeviceTest {
 protected:
  LobbyTest() { RegisterModelClasses(); }

  void StartLobby() {
    GlobalConfig::SelectAuthoredProfile();
    // A stored id is kept, so opening the lobby again on the same device goes on with the same
    // user instead of signing in a new one.
    if (UserProperty::UserId().empty()) {
      UserProperty::SetUserId(SignIn());
      UserProperty::Save();
    }
    Build("{GameManager: {}, CollectionManager: {}, RankingManager: {}}");
  }
  void OpenLobby() {
    StartLobby();
    // ASSERT_TRUE leaves only this method: if the lobby never gets ready, the failure is recorded
    // and the calling test still runs on.
    ASSERT_TRUE(RunUntil([] { return Game().GetInit(); }));
  }

  static GameManager& Game() { return *GameManager::Ins(); }
  static CollectionManager& Collection() { return *CollectionManager::Ins(); }
  static const TroopsConfig::TroopConfig& Troop(TroopClass troop) {
    return GameConfig::Ins()->RequireTroopConfig(troop);
  }

  // Makes the given record the only one in the list, searches afresh and returns the match found,
  // or null if the record was refused. The const is cast away so that a caller can recompute the
  // deck power.
  MatchProfilePtr ReplaceRecordAndSearch(const std::string& userId,
                                         std::vector<MatchProfileData::IngameTroopData> deck) {
    const MatchProfileData record{.UserId = userId, .DeckPower = 1, .BattleDeck = std::move(deck)};
    // Old records go first, or the search could pick one of them instead of the record under test.
    for (const auto& old : Await(platform::Documents::List("Actions-Battle/0/list"))) {
      Firestore::RemoveMatchProfileData({.id = old.id});
    }
    Await(Firestore::SaveMatchProfileData(record));
    Game().ResetOpponentProfile();
    Await(Game().TriggerFindOpponentProfile());
    return std::const_pointer_cast<MatchProfileData>(Game().GetMatchProfileData());
  }
};

TEST_F(LobbyTest, ANewUserGetsAProfileANameARankAndTheBot) {
  std::vector<std::string> events;
  // The handler is added before the lobby opens so that events sent during loading are caught too.
  GameEvents::OnAny().Add([&](const std::string& name) { events.push_back(name); });
  OpenLobby();
  Run(0.6);
  EXPECT_THAT(events, ElementsAre("LoadingGame", "FirstTutorial"));
  EXPECT_GE(Game().UserName().size(), 4);
  EXPECT_TRUE(Await(platform::Documents::Get("User-Profiles/" + Game().UserId())));
  EXPECT_EQ(Game().GetOpponentProfile()->UserName, GameConfig::Ins()->profilesConfig.botProfileConfig.Name);
  EXPECT_THAT(Collection().GetCurrentDeck(), ElementsAre(KNIGHT, CUPID, TNT, GOOSE));
  EXPECT_EQ(RankingManager::Ins()->CurrentRank, 1);
  EXPECT_EQ(RankingManager::Ins()->LastRank(), 1);

  Game().UpdateWinStreak(true);
  EXPECT_TRUE(Game().EndFirstMatch);
  EXPECT_NE(Game().GetOpponentProfile()->Id, Game().UserId());
}

TEST_F(LobbyTest, AStoredMatchIsFoundForOthersButNotForItsPlayerOrFromTheBlackList) {
  const auto search = [this] {
    Await(Game().TriggerFindOpponentProfile());
    return Game().GetMatchProfileData()->UserId;
  };
  OpenLobby();
  Game().UpdateWinStreak(true);
  const std::string first = Game().UserId();
  const std::string invented = Game().GetMatchProfileData()->UserId;
  Await(Firestore::SaveMatchProfileData(Game().GetUserProfile()->NewMatchProfile()));
  // One search might miss the player's own record by luck, so five are made.
  for (int i = 0; i < 5; ++i) EXPECT_NE(search(), first);

  SwitchDevice("tablet");
  OpenLobby();
  Game().UpdateWinStreak(true);
  // The invented player is ruled out so that the search cannot answer with that record instead of
  // the first player's.
  Game().UpdateBlackList(invented);
  EXPECT_EQ(search(), first);
  EXPECT_EQ(Game().GetOpponentProfile()->Id, first);
  Game().UpdateBlackList(first);
  EXPECT_NE(search(), first);
}

TEST_F(LobbyTest, HostileRecordsAndProfilesDoNoHarm) {
  OpenLobby();
  Game().UpdateWinStreak(true);
  // A troop id that does not exist, an empty deck and a user id that climbs out of its folder:
  // each search must end without a match.
  EXPECT_FALSE(ReplaceRecordAndSearch("unknown-troop", {{256, 1}}));
  EXPECT_FALSE(ReplaceRecordAndSearch("no-deck", {}));
  EXPECT_FALSE(ReplaceRecordAndSearch("../Users/someone", {{0, 1}}));
  EXPECT_FALSE(Game().GetOpponentProfile());

  // The Id inside this profile differs from its document's name, and the opponent must go by the
  // document's name. The icon of -7 must still lead to a sprite.
  Await(platform::Documents::Set("User-Profiles/odd", ParseJson(R"({"IconId":-7,"Id":"../x"})")));
  // A level this high could overflow an int while the power is worked out, so the recomputed power
  // is checked to stay above 0.
  const auto record = ReplaceRecordAndSearch("odd", {{0, 2'000'000'000}});
  record->CalculateDeckPower();
  EXPECT_GT(record->DeckPower, 0);
  EXPECT_EQ(Game().GetOpponentProfile()->Id, "odd");
  EXPECT_TRUE(GameConfig::Ins()->GetIconSprite(Game().GetOpponentProfile()->IconId));
}

TEST_F(LobbyTest, AScanThatFindsNothingInventsOnePlayerAndOneRecord) {
  OpenLobby();
  const auto invented = Await(Firestore::GetAllMatchProfileDataInRange(9000, 9002, {}));
  ASSERT_EQ(invented.size(), 1);
  EXPECT_EQ(invented[0]->Elo, 9001);
  // The invented record is stored, so a second scan of the same range finds it by its id and does
  // not invent another.
  EXPECT_EQ(Await(Firestore::GetAllMatchProfileDataInRange(9000, 9002, {})).at(0)->id, invented[0]->id);
  // With that player excluded, the scan has to come up with someone else.
  EXPECT_NE(Await(Firestore::GetAllMatchProfileDataInRange(9001, 9001, {invented[0]->UserId})).at(0)->UserId,
            invented[0]->UserId);
  EXPECT_FALSE(Await(Firestore::SaveMatchProfileData({.Elo = 10000})));
}

// More profiles than one answer may carry, with those in range only far down the store's order.
TEST_F(LobbyTest, WithoutARecordInRangeTheFirstProfileInRangeIsTakenFromAmongMany) {
  OpenLobby();
  backend::Json troops = backend::Json::array();
  for (int troop = 0; troop < 12; ++troop) {
    // This is Firestore's JSON form, where each value is wrapped in the name of its type and whole
    // numbers are written as text.
    troops.push_back(
        {{"mapValue",
          {{"fields", {{"Id", {{"integerValue", std::to_string(troop % 4)}}}, {"Level", {{"integerValue", "1"}}}}}}}});
  }
  backend::Json fields = {{"LastEloUpdate", {{"timestampValue", "2026-01-05T12:00:00Z"}}},
                          {"BattleDeck", {{"arrayValue", {{"values", troops}}}}},
                          {"OwnTroops", {{"arrayValue", {{"values", troops}}}}}};
  // One JSON object serves all the documents. Each call overwrites its id, name and elo and
  // returns a reference, so a result holds only until the next call.
  const auto profile = [&](int number, int elo) -> const backend::Json& {
    fields["Id"]["stringValue"] = fields["UserName"]["stringValue"] = fmt::format("p{}", number);
    fields["Elo"]["integerValue"] = std::to_string(elo);
    return fields;
  };
  backend::Database database(BackendFolder() / "backend.sqlite");
  database.Write([&] {
    for (int number = 0; number < 25'000; ++number) {
      // The first 20,000 profiles stay below 1400. After them multiples of 7 fall in range and the
      // others get 1600: 20006 = 7 * 2858 has 1500 + 20006 % 3 = 1502.
      const int elo = number < 20'000 ? number % 1400 : (number % 7 == 0 ? 1500 + number % 3 : 1600);
      backend::SaveDocument(database, backend::Path::Parse("User-Profiles").Child(fmt::format("p{}", number)),
                            profile(number, elo), backend::Timestamp(std::chrono::seconds(1'767'614'400)),
                            /*writer=*/"");
    }
  });
  // The first two profiles in range are excluded, which leaves p20020 with 1500 + 20020 % 3 =
  // 1501.
  const auto found = Await(Firestore::GetAllMatchProfileDataInRange(1500, 1502, {"p20006", "p20013"}));
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0]->UserId, "p20020");
  EXPECT_EQ(found[0]->Elo, 1501);
}

TEST_F(LobbyTest, TheSearchIsRepeatedUntilTheNetworkReturns) {
  OpenLobby();
  Game().UpdateWinStreak(false);
  Game().ResetOpponentProfile();
  Game().EnsureOpponent();
  Run(5);
  EXPECT_FALSE(Game().GetOpponentProfile()) << "no match may begin before the last one is on record";
  SetNetworkUp(false);
  // The search is started without Await, because it cannot finish while the network is down.
  Game().TriggerFindOpponentProfile();
  Run(20);
  EXPECT_FALSE(Game().GetOpponentProfile());
  SetNetworkUp(true);
  // No new search is asked for here; the opponent has to come from what was begun before the
  // network returned.
  EXPECT_TRUE(RunUntil([] { return Game().GetOpponentProfile() != nullptr; }, 10));
}

TEST_F(LobbyTest, UpgradesUnlocksAndSwapsSurviveACrashWhileRewardsArePending) {
  OpenLobby();
  Diamonds().AddValue(1000, true);
  GetTroopCardFragment(KNIGHT)->AddAmount(10);
  // The count is read back and not taken to be 10, since the player may start with fragments.
  const int fragments = GetTroopCardFragment(KNIGHT)->Amount();
  const auto cost = *GameConfig::Ins()->GetTroopUpgradeCost(1);
  // A reward is left pending so that the changes below have to be stored in spite of it.
  Game().SetBendingTrophies(30);

  // Only this upgrade may go through: MOLE has not been unlocked and CUPID is asked to rise from
  // the highest level. Diamonds and fragments therefore drop by one cost.
  Collection().UpgradeTroop(Troop(KNIGHT), 1);
  Collection().UpgradeTroop(Troop(MOLE), 1);
  Collection().UpgradeTroop(Troop(CUPID), GameConfig::Ins()->GetLevelMax());
  EXPECT_EQ(Diamonds().Value(), 1000 - cost.Diamonds);
  EXPECT_EQ(GetTroopCardFragment(KNIGHT)->Amount(), fragments - cost.Fragments);

  Collection().TriggerUnlockTroop(SNAIL);
  // A card is chosen, marked for equipping and then a card of the battle deck is chosen, which
  // swaps them: SNAIL takes the third place from TNT.
  Collection().SelectCard({.troopConfig = &Troop(SNAIL)});
  Collection().SelectEquipTroop();
  Collection().SelectCard({.troopConfig = &Troop(TNT), .isEquipped = true, .isBattleDeck = true});
  // The test never saves, so whatever the reopened lobby shows was stored by the calls above.
  Crash();
  OpenLobby();
  EXPECT_THAT(Collection().GetCurrentDeck(), ElementsAre(KNIGHT, CUPID, SNAIL, GOOSE));
  EXPECT_EQ(Collection().GetCardLevel(KNIGHT), 2);
  EXPECT_EQ(Collection().GetBattleDeckDetail().front().troopLevel, 2);
}

TEST_F(LobbyTest, ANewlyCreatedProfileTakesTheDevicesTroops) {
  // This is set before any profile exists, so the one that OpenLobby creates can start from it.
  PlayerData::Ins().ownTroops.push_back({MOLE, 3});
  OpenLobby();
  EXPECT_EQ(Collection().GetCardLevel(MOLE), 3);
}

TEST_F(LobbyTest, AStreakPassesThroughZero) {
  OpenLobby();
  std::vector<int> streaks;
  // A result that goes against the streak first brings it to 0: after 2, a loss gives 0, then -1
  // and -2, and the next win gives 0 again.
  for (const bool won : {true, true, false, false, false, true}) {
    Game().UpdateWinStreak(won);
    streaks.push_back(Game().UserWinStreak);
  }
  EXPECT_THAT(streaks, ElementsAre(1, 2, 0, -1, -2, 0));
  EXPECT_EQ(Game().UserWinStreakSearch, 0);
}

TEST_F(LobbyTest, EachMilestoneCompletesOnceAndItsFragmentsOutliveAnEarlierClaim) {
  OpenLobby();
  const auto& road = GameConfig::Ins()->progressConfig.TrophyMilestones;
  int completed = 0;
  // The index is compared with a running count, so a milestone that is skipped, repeated or out of
  // order fails.
  Game().OnCompleteMilestone.Add([&](auto milestone) { EXPECT_EQ(milestone.MilestoneIndex, completed++); });

  Game().SetBendingCardFragments(5);
  // Pending fragments can be claimed only once SetUnitCollectable(true) was called, and a claim
  // leaves nothing for a second one.
  EXPECT_FALSE(Game().ClaimCardFragments());
  Game().SetUnitCollectable(true);
  const auto claim = Game().ClaimCardFragments();
  EXPECT_FALSE(Game().ClaimCardFragments());
  while (Game().AddElo(1) < road[0].To) continue;
  // The milestone reached meanwhile has added its own fragments. Finishing the earlier claim may
  // remove only what that claim held, so the next one carries exactly the milestone's reward.
  Game().FinishCardFragments(*claim);
  Game().SetUnitCollectable(true);
  EXPECT_EQ(Game().ClaimCardFragments()->amount, road[0].CompleteMilestoneReward.CardFragments);

  // Dropping back and climbing again must not complete the first milestone twice.
  Game().AddElo(-1);
  while (Game().AddElo(1) < road.back().To + 5) continue;
  EXPECT_EQ(completed, road.size());
}

TEST_F(LobbyTest, ARecordThatCannotBeReadIsNotTheAnswerToEverySearch) {
  OpenLobby();
  Game().UpdateWinStreak(true);
  // The record is found once while still intact, which gives the id of the document to spoil.
  ReplaceRecordAndSearch("garbled", {{0, 1}});
  const std::string path = "Actions-Battle/0/list/" + Game().GetMatchProfileData()->id;
  Await(platform::Documents::Merge(path, ParseJson(R"({"Actions":[{"Round":"first"}]})")));
  Game().ResetOpponentProfile();
  Await(Game().TriggerFindOpponentProfile());
  EXPECT_FALSE(Game().GetOpponentProfile());
  Await(Game().TriggerFindOpponentProfile());
  EXPECT_TRUE(Game().GetOpponentProfile());
}

TEST_F(LobbyTest, ANameOfTheWrongLengthIsReplacedAtTheStart) {
  // Names of 4 to 16 characters are kept; 3 and 17 lie just outside.
  for (const auto& [length, kept] : {std::pair(3, false), {4, true}, {16, true}, {17, false}}) {
    const std::string name(length, 'x');
    UserProperty::SetName(name);
    UserProperty::Save();
    OpenLobby();
    EXPECT_EQ(Game().UserName() == name, kept) << name;
    Restart();
    // The next round uses UserProperty before OpenLobby selects the profile, so it is selected
    // here.
    GlobalConfig::SelectAuthoredProfile();
  }
}

TEST_F(LobbyTest, RandomFragmentsGoToOwnedTroopsOnly) {
  OpenLobby();
  Game().AddCardFragments(200, nullptr, true);
  for (const auto& fragment : CardFragment::FindAll()) {
    const auto& detail = fragment->GetCardFragmentDetail();
    // Comparing two conditions checks both directions: an owned troop must have gained fragments,
    // and one not owned must have gained none.
    EXPECT_EQ(fragment->Amount() > detail.InitAmount(), Collection().IsOwnTroop(detail.GetTroopClass()));
  }
}

TEST_F(LobbyTest, TheRankIsRefreshedOnATimerOnceTheRankingWasSeen) {
  OpenLobby();
  const Ref<RankingManager> ranking = RankingManager::Ins();
  Await(ranking->SetBendingUpdateRanking(false));
  // The clock stops one second short of the refresh, so a single step must not trigger it but the
  // next 2.1 seconds must.
  GetClock().Skip(GameConfig::Ins()->profilesConfig.autoUpdateInterval - 1);
  Step();
  EXPECT_FALSE(ranking->GetBendingUpdateRanking());
  Run(2.1);
  EXPECT_TRUE(ranking->GetBendingUpdateRanking());
}

TEST_F(LobbyTest, SoundsAreLimitedAndNoLoopStartsWithoutAHolder) {
  SoundManager& sound = Template("game/sound_manager").Instantiate<SoundManager>();
  Run(1);
  int played = 0;
  Audio::OnPlayed().Add([&](const AudioClip&) { ++played; });
  for (int i = 0; i < 30; ++i) sound.PlaySound(sound.TroopAppearSound);
  // Of 30 requests in a row 12 are played. The exchange also sets the count back to 0 for the next
  // part.
  EXPECT_EQ(std::exchange(played, 0), 12);

  TroopsConfig::TroopConfig troop;
  troop.name = "KNIGHT";
  troop.soundConfig = {{.SoundName = "Attack"}, {.IsLoop = true, .SoundName = "Hit"}};
  for (int i = 0; i < 3; ++i, Run(0.06)) sound.PlayTroopSound(troop, {}, TroopsConfig::SoundType::DO_ATTACK);
  EXPECT_EQ(played, 2);

  sound.SetBGMVolume(SoundManager::kStoredVolume);
  // Half the amplitude is 20 * log10(0.5) = -6.02 decibels.
  EXPECT_NEAR(Mixer::Volume(Mixer::kMusic), -6.02, 0.01);
}

}  // namespace
}  // namespace brontel
