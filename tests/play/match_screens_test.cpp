/*
 * Follows the player from the lobby through the search for an opponent and the picking of cards,
 * mostly checking what stands on the screen. SetUp only waits for the lobby, so a test starts with
 * a new player unless it moves the match counter. The tests of a failing search go through
 * SearchWithoutAConnection, which cuts the network and returns the player's holdings as text, to
 * be compared with Wealth afterwards. They switch the network on again themselves and end by
 * checking the errors logged meanwhile.
 */
#include <set>

#include "engine/draw/screen.h"
#include "game/battle/match/card.h"
#include "game/battle/troops/troop.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/user_property.h"
#include "platform/http/transport.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace brontel;

class MatchScreensTest : public PlayTest {
 protected:
  void SetUp() override { WaitForView("Main"); }

  // For a player past the first match, whose next opponent the lobby has yet to find. Gives what the player has.
  std::string SearchWithoutAConnection() {
    UserProperty::SetMatchCounter(1);
    GameManager& game = *GameManager::Ins();
    // An opponent found earlier would let the match start without a connection, so it is dropped
    // first, and the new search begins only once the network is off.
    game.ResetOpponentProfile();
    Game().SetNetwork(false);
    game.TriggerFindOpponentProfile();
    // Taken before play is tapped, so that anything the search spends shows up as a difference.
    const std::string had = Wealth();
    Tap("PlayButton");
    WaitForView("Matchmaking");
    return had;
  }

  void ExpectOnlyNetworkErrors() {
    // Also passes when nothing was logged: it limits the kind of error, not the number.
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr(platform::kNetworkDownError));
  }

  // Joins the three values in one text, so that one comparison covers them and a failure prints
  // them all.
  std::string Wealth() {
    const DataTree state = Game().State();
    return fmt::format("{} diamonds, {} trophies, {} matches", state["diamonds"].AsInt(), state["elo"].AsInt(),
                       state["matches"].AsInt());
  }
};

TEST_F(MatchScreensTest, ADealOfTwoCardsCanBePickedFromAndTheMatchGoesOn) {
  // The deck is cut to two before play is tapped, so that each deal can offer Card0 and Card1 but
  // no Card2.
  PlayerData::Ins().battleDeck.resize(2);
  Tap("PlayButton");
  for (int deal = 0; deal < 3; ++deal) {
    WaitUntil("the deal", [this] { return CanTap("Card1"); });
    EXPECT_FALSE(CanTap("Card2"));
    Tap("Card1");
  }
  WaitUntil("the fight", [this] { return ShowsText("FIGHT!"); });
}

// Through two battles, so that both armies stand in several rows while the player picks, and the cards come back
// from their pool.
TEST_F(MatchScreensTest, TheCardsKeepTheirSizeAndTheAdvertCoversNoTroop) {
  // The limit for the wait on a deal, since some deals come only after a whole battle. Nine deals
  // at three a round put two battles in between.
  constexpr double kLongestBattle = 90;
  constexpr float kTroopHeight = 80;
  Tap("PlayButton");
  int advertised = 0;
  for (int deal = 0; deal < 9; ++deal) {
    WaitUntil("the deal", [this] { return CanTap("Card1"); }, kLongestBattle);
    Game().Wait(1);
    for (const char* name : {"Card0", "Card1", "Card2"}) {
      const Node& slot = *FindNode(name);
      // A card that comes back from the pool with a leftover scale or offset would no longer match
      // the rectangle of its slot.
      EXPECT_EQ(ScreenRectOf(slot.GetInChildren<Card>()->GetNode()), ScreenRectOf(slot)) << name << " of deal " << deal;
    }
    // Not every deal has the advert on screen, so it is counted, and the check after the loop
    // makes sure that the troops were compared with it at least once.
    if (const Ref<Node> advert = FindNode("Frame")) {
      ++advertised;
      const Rect covered = ScreenRectOf(*advert);
      for (const Ref<Troop>& troop : FindAllInScene<Troop>()) {
        const Vec2 feet = LocalToScreen(troop->GetNode(), {});
        // Each troop is tested at two points, its feet and a point 80 away from them.
        EXPECT_FALSE(covered.Contains(feet) || covered.Contains(feet + Vec2(0, kTroopHeight)))
            << troop->GetNode().name << " at " << feet.x << ", " << feet.y << " in deal " << deal;
      }
    }
    Tap("Card1");
  }
  EXPECT_GT(advertised, 0);
}

TEST_F(MatchScreensTest, TheRollNeedsNoRecentProfilesAndStopsOnTheOpponent) {
  // As after a read that failed at the start.
  const_cast<std::vector<UserProfilePtr>&>(GameManager::Ins()->GetRecentUserProfiles()).clear();
  const std::string opponent = GameConfig::Ins()->profilesConfig.botProfileConfig.Name;
  Tap("PlayButton");
  Game().Wait(2);
  // Two seconds in, the roll is still running. The name must then appear before the match view
  // does, so the player gets to see where it stopped.
  EXPECT_FALSE(ShowsText(opponent));
  WaitUntil("the opponent's plate", [&] { return ShowsText(opponent); });
  EXPECT_FALSE(ShowsView("InMatch"));
  WaitForView("InMatch");
}

TEST_F(MatchScreensTest, ASearchWithoutAConnectionEndsInTheLobbyWithTheNoticeAndNothingSpent) {
  const std::string before = SearchWithoutAConnection();
  Game().Wait(10);
  // Time away from the game is no time spent searching.
  Game().Away(60);
  // 10 + 5 = 15 seconds of play have passed. Had the 60 seconds away counted, the search would
  // have ended by now.
  Game().Wait(5);
  EXPECT_TRUE(ShowsView("Matchmaking"));
  EXPECT_FALSE(ShowsView("NoInternet"));
  // With at most 10 seconds more, the search gives up between 15 and 25 seconds of play.
  WaitForView("NoInternet", 10);
  EXPECT_TRUE(ShowsView("Main"));
  WaitUntil("the search to leave", [this] { return !ShowsView("Matchmaking"); }, 1);
  EXPECT_EQ(Wealth(), before);

  Tap("CloseButton");
  Game().SetNetwork(true);
  // The same button has to start a new search that succeeds, so the failed one left nothing behind
  // that blocks it.
  Tap("PlayButton");
  WaitForView("InMatch");
  ExpectOnlyNetworkErrors();
}

TEST_F(MatchScreensTest, TheSearchIsCancelledByItsControlOrByEscape) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "the control");
    const std::string before = SearchWithoutAConnection();
    Game().Wait(2);
    if (byKey) {
      Game().Key("Escape");
    } else {
      Tap("SearchCloseButton");
    }
    WaitUntil("the lobby", [this] { return ShowsView("Main") && !ShowsView("Matchmaking"); }, 2);
    // Longer than a search lasts before it gives up, so one that kept running unseen would bring
    // up its notice here.
    Game().Wait(25);
    EXPECT_FALSE(ShowsView("NoInternet")) << "the search that was left has ended";
    EXPECT_EQ(Wealth(), before);
    // Restored at the end of each pass, because the next one cuts it again by itself.
    Game().SetNetwork(true);
  }
  ExpectOnlyNetworkErrors();
}

TEST_F(MatchScreensTest, TheSearchStandsStillWhileItsDotsComeAndGo) {
  Tap("PlayButton");
  std::set<std::string> shown;
  // Holds the distinct left edges: a label that shifted as its dots change would add a second one.
  std::set<float> lefts;
  for (int frame = 0; frame < 12; ++frame) {
    for (const auto& label : Game().Screen().texts) {
      if (!label.text.starts_with("Finding an opponent")) continue;
      shown.insert(label.text);
      lefts.insert(label.x);
    }
    Game().Wait(0.1);
  }
  // Twelve looks 0.1 seconds apart must catch four different texts, all starting at the same x.
  EXPECT_EQ(shown.size(), 4);
  EXPECT_EQ(lefts.size(), 1);
}

}  // namespace
}  // namespace play
