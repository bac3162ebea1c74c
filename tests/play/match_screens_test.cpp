#include <set>

#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace brontel;

class MatchScreensTest : public PlayTest {
 protected:
  void SetUp() override { WaitForView("Main"); }
};

TEST_F(MatchScreensTest, ADealOfTwoCardsCanBePickedFromAndTheMatchGoesOn) {
  PlayerData::Ins().battleDeck.resize(2);
  Tap("PlayButton");
  for (int deal = 0; deal < 3; ++deal) {
    WaitUntil("the deal", [this] { return CanTap("Card1"); });
    EXPECT_FALSE(CanTap("Card2"));
    Tap("Card1");
  }
  WaitUntil("the fight", [this] { return ShowsText("FIGHT!"); });
}

TEST_F(MatchScreensTest, TheRollNeedsNoRecentProfilesAndStopsOnTheOpponent) {
  // As after a read that failed at the start.
  const_cast<std::vector<UserProfilePtr>&>(GameManager::Ins()->GetRecentUserProfiles()).clear();
  const std::string opponent = GameConfig::Ins()->profilesConfig.botProfileConfig.Name;
  Tap("PlayButton");
  Game().Wait(2);
  EXPECT_FALSE(ShowsText(opponent));
  WaitUntil("the opponent's plate", [&] { return ShowsText(opponent); });
  EXPECT_FALSE(ShowsView("InMatch"));
  WaitForView("InMatch");
}

TEST_F(MatchScreensTest, TheSearchStandsStillWhileItsDotsComeAndGo) {
  Tap("PlayButton");
  std::set<std::string> shown;
  std::set<float> lefts;
  for (int frame = 0; frame < 12; ++frame) {
    for (const auto& label : Game().Screen().texts) {
      if (!label.text.starts_with("Finding an opponent")) continue;
      shown.insert(label.text);
      lefts.insert(label.x);
    }
    Game().Wait(0.1);
  }
  EXPECT_EQ(shown.size(), 4);
  EXPECT_EQ(lefts.size(), 1);
}

}  // namespace
}  // namespace play
