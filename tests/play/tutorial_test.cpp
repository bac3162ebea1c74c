/*
 * Plays the tutorial as a new player would and checks at each step that just the wanted control
 * and the skip button can be tapped. The fixture keeps the tutorials unplayed, leads to a lost
 * match and its rewards, and follows the lesson that spends them on an upgrade. Other tests leave
 * the path by skipping, restarting, crashing or tapping early. Most of them finish in the lobby,
 * where several seconds pass without a tutorial coming back.
 */
#include "economy/user_tutorial.h"
#include "economy/wallet/user_currency.h"
#include "engine/text/localization.h"
#include "features/tutorial/tutorial_manager.h"
#include "game/battle/round/round_manager.h"
#include "game/model/collection/collection_manager.h"
#include "play/play_test.h"

namespace brontel {
namespace {

using testing::UnorderedElementsAreArray;

constexpr int kFirstMatch = 1;
constexpr int kFirstUpgrade = 2;
const std::string kSkip = "SkipTutorialButton";

class TutorialPlayTest : public play::PlayTest {
 protected:
  // The flag is read when the game is created, which happens on first use, so setting it in the
  // constructor is early enough.
  TutorialPlayTest() { playsTutorials = true; }

  // Waits until the text is written, and the control and the way out are all that can be tapped.
  void ExpectStepOn(const std::string& control) {
    WaitUntil("the step on " + control, [&] { return CanTap(kSkip) && CanTap(control); });
    // Game time for the text to be written out before the overflow check, which would otherwise
    // see part of it.
    Game().Wait(2.5);
    std::vector<std::string> names;
    for (const auto& each : Game().Screen().controls) names.push_back(each.name);
    EXPECT_THAT(names, UnorderedElementsAreArray({control, kSkip}));
    ExpectNoOverflow();
  }

  void Follow(const std::string& control) {
    ExpectStepOn(control);
    Game().Tap(control);
  }

  void ExpectFreeLobby() {
    WaitUntil("the lobby", [&] { return CanTap("TabShop"); });
    Game().Wait(4);
    EXPECT_FALSE(TutorialManager::Ins()->IsTutorialPlaying());
    EXPECT_TRUE(CanTap("TabShop"));
  }

  // The match that pays least: every round is lost.
  void LoseMatch() {
    WaitUntil(
        "the result",
        [&] {
          if (CanTap("Card0")) Game().Tap("Card0");
          if (RoundManager::Ins()->roundOnGoing) RoundManager::Ins()->EndRound(kUserSide);
          return ShowsView("Lose");
        },
        300);
  }

  void ReachRewards() {
    Follow("PlayButton");
    LoseMatch();
    Tap("ContinueButton");
  }

  static int KnightLevel() { return CollectionManager::Ins()->GetCardLevel(TroopClass::KNIGHT); }
  // Read from the saved progress, unlike IsTutorialPlaying(), which is about the present moment.
  static bool IsPlayed(int tutorialId) { return UserTutorial::Ins().IsTutorialPlayed(tutorialId); }
};

class TutorialLanguageTest : public TutorialPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialLanguageTest, LeadsThroughALostMatchToTheFirstUpgrade) {
  WaitForView("Main");
  Localization::SetCurrentLanguage(GetParam());
  ReachRewards();
  for (const char* control : {"TutorialInstruction", "Deck0", "UpgradeButton", "CloseButton"}) Follow(control);
  EXPECT_EQ(KnightLevel(), 2);
  EXPECT_TRUE(IsPlayed(kFirstMatch) && IsPlayed(kFirstUpgrade));
  EXPECT_FALSE(CanTap(kSkip));
  Restart();
  ExpectFreeLobby();
}

INSTANTIATE_TEST_SUITE_P(Each, TutorialLanguageTest, testing::Values("en", "es", "de"));

TEST_F(TutorialPlayTest, SkippingTheWelcomeSkipsItAll) {
  Tap(kSkip);
  ExpectFreeLobby();
  Restart();
  ExpectFreeLobby();
  PlayMatch();
  Tap("ContinueButton");
  ExpectFreeLobby();
}

TEST_F(TutorialPlayTest, TheLessonCanBeSkippedWhileItWaitsForTheRewards) {
  ReachRewards();
  // The limit of one second matters: the skip button has to be there while the rewards are still
  // being counted, not just once the lesson starts.
  Tap(kSkip, 1);
  ExpectFreeLobby();
  Restart();
  ExpectFreeLobby();
  EXPECT_EQ(KnightLevel(), 1);
}

// A restart closes the popups, so the lesson goes back to the last step that can be reached from
// the lobby: from UpgradeButton it returns to Deck0. Once the upgrade is paid there is nothing
// left to teach, and a restart at CloseButton leads to a free lobby with the knight at level 2.
TEST_F(TutorialPlayTest, ResumesAfterARestartAtAnyStep) {
  ExpectStepOn("PlayButton");
  Restart();
  ReachRewards();
  ExpectStepOn("TutorialInstruction");
  Restart();
  Follow("TutorialInstruction");
  ExpectStepOn("Deck0");
  Restart();
  Follow("Deck0");
  ExpectStepOn("UpgradeButton");
  Restart();
  Follow("Deck0");
  Follow("UpgradeButton");
  ExpectStepOn("CloseButton");
  Restart();
  ExpectFreeLobby();
  EXPECT_EQ(KnightLevel(), 2);
}

// The start counts in the rewards that the crash left pending, and the lesson that spends them follows.
TEST_F(TutorialPlayTest, TheLessonFollowsTheFirstRewardsThatACrashLeftPending) {
  Follow("PlayButton");
  LoseMatch();
  Kill();
  ExpectStepOn("TutorialInstruction");
}

TEST_F(TutorialPlayTest, AFingerThatIsQuickerThanTheWelcomeIsNotTrapped) {
  // The shop is opened before the welcome has started. The tutorial must not begin there, but
  // still has to lead to the play button later.
  Tap("TabShop");
  ASSERT_FALSE(TutorialManager::Ins()->IsTutorialPlaying());
  ExpectStepOn("PlayButton");
  Restart();
  Tap("PlayButton");
  // Here the match is started before the welcome could point to it. It must be playable without a
  // tutorial taking over.
  ASSERT_FALSE(IsPlayed(kFirstMatch));
  Tap("Card0");
  EXPECT_FALSE(CanTap(kSkip));
}

TEST_F(TutorialPlayTest, CheatsShowUnderTheDebugProfile) {
  // Has to be set before the first call that reaches the game, as the options are read when the
  // driver is created.
  options.profile = "debug";
  Tap("CheatFinishButton");
  EXPECT_TRUE(IsPlayed(kFirstMatch));
  EXPECT_FALSE(CanTap("CheatFinishButton"));

  const double tickets = UserCurrency::Get("Ticket")->Value();
  for (const char* control : {"CheatButton", "AddTickets", "ReplayTutorial"}) Tap(control);
  ExpectNoOverflow();
  EXPECT_EQ(UserCurrency::Get("Ticket")->Value(), tickets + 10);
  // Replaying clears the played mark that finishing had set.
  EXPECT_FALSE(IsPlayed(kFirstMatch));
}

}  // namespace
}  // namespace brontel
