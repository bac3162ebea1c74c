/*
 * Fills a leaderboard with sixty players and checks the lists, the player's own row and the
 * rank-up animation against it. The requests take time, so a test acts, calls Settle to let
 * answers and layout arrive, and then looks at the rows. Some tests leave out Settle on purpose,
 * to act while a page is still on its way. The expected ranks follow from the scores that the
 * fixture reports.
 */
#include "engine/input/gestures.h"
#include "features/classes.h"
#include "features/leaderboard/rank_up_anim_controller.h"
#include "features/leaderboard/ui_my_leaderboard_record.h"
#include "features/leaderboard/ui_range_leaderboard_list.h"
#include "features/leaderboard/ui_top_leaderboard_list.h"
#include "online/leaderboard/leaderboard.h"
#include "playerdata/profile/user_data.h"
#include "support/canvas.h"
#include "support/player_test.h"

namespace korvel {
namespace {

// The board has to be longer than one page: the paging test needs two further requests to reach
// its end.
constexpr int kPlayers = 60;

class LeaderboardLists : public support::PlayerTest {
 protected:
  // The other players have 10, 20 and so on up to 600.
  LeaderboardLists() {
    RegisterFeaturesClasses();
    Start(Mode::Device);
    UserData::SetUserId("me");
    // Player i ends at rank 61 - i, so u60 with 600 leads and u1 with 10 is sixtieth. The expected
    // ranks below are worked out from this.
    for (int i = 1; i <= kPlayers; ++i)
      Await(LeaderboardRestAPI::ReportScoreAsync(fmt::format("u{}", i), "b", 10 * i, "", true));
  }

  static void Settle(double seconds = 0.2) { Gestures::Wait(seconds); }
  void Score(int value) { Await(Leaderboard::SubmitScoreAsync("b", value, "", true)); }

  // The name has to be that of the component type List, since it is both written into the scene
  // and looked up again. The canvas has room for five rows of 100, so the last row is reached only
  // by scrolling. The doubled braces are for fmt and become single ones.
  template <class List>
  static List& Put(const std::string& name) {
    const Node& node = support::PutOnCanvas(fmt::format(R"(
      size: [400, 500]
      {}: {{content: Content, leaderboardId: b, itemTemplate: Row, notices: {{empty: Empty}}}}
      children:
        Content: {{anchor: fill-top, pivot: top}}
        Empty: {{active: false}}
        Row: {{active: false, size: 100, UILeaderboardRecord: {{}}}})",
                                                        name));
    Settle();
    return *node.Get<List>();
  }

  // The settings are pasted into the controller's own map, so they are written as "key: value"
  // pairs with commas between them.
  static RankUpAnimController& PutRankUp(const std::string& settings) {
    const Node& node = support::PutOnCanvas(fmt::format(R"(
      RankUpAnimController: {{leaderboardId: b, rankUpList: List, myScore: Own, myScoreAnimation: Own, {}}}
      children:
        List:
          UILeaderboardRankUpList: {{content: Content, itemTemplate: Row}}
          children: {{Content: {{anchor: fill-top, pivot: top}}}}
        Own: {{UILeaderboardRecord: {{}}, TweenAnimation: {{}}}}
        Row: {{active: false, size: 100, CanvasGroup: {{}}, UILeaderboardRecord: {{}}}})",
                                                        settings));
    Settle();
    return *node.Get<RankUpAnimController>();
  }

  // The row must have been given a score, as nothing here checks for a missing one.
  static int RankOf(const Node& row) { return row.Get<UILeaderboardRecord>()->GetLeaderboardScore()->Rank(); }
  // Reaching the last row is what makes a list ask for its next page. The list must not be empty,
  // or the index would be -1.
  static void ToEnd(RecyclingList& list) { list.JumpTo(list.ItemCount() - 1, {1, 1}); }
};

TEST_F(LeaderboardLists, APageIsAskedForOnceAndALateOneIsNeitherDoubledNorSkipped) {
  auto& list = Put<UITopLeaderboardList>("UITopLeaderboardList");
  // The end is reached twice and the scores are reloaded before any answer can arrive. One request
  // has to serve for all of it.
  ToEnd(list);
  list.JumpTo(0, {});
  ToEnd(list);
  list.ReloadScores();
  Settle();
  EXPECT_EQ(RequestsTo("/more?").size(), 1);
  // Three rounds are more than the list needs. The total of two requests shows that it stops
  // asking once it has all the players.
  for (int page = 0; page < 3; ++page) {
    ToEnd(list);
    Settle();
  }
  EXPECT_EQ(list.ItemCount(), kPlayers);
  // The right number of rows could still hide a doubled and a skipped one. That the last row has
  // rank 60 rules this out.
  EXPECT_EQ(RankOf(*list.VisibleRows().back().node), kPlayers);
  EXPECT_EQ(RequestsTo("/more?").size(), 2);
}

TEST_F(LeaderboardLists, APageOfAnotherPeriodIsDropped) {
  Await(Leaderboard::LoadLastTopScores("b", LeaderboardTimespan::Weekly));
  auto& list = Put<UITopLeaderboardList>("UITopLeaderboardList");
  // This asks for a page of the current period, which is still on its way when the period changes
  // below. Its rows would be wrong in the new list, which has none and shows its notice.
  ToEnd(list);
  list.timeSpan = LeaderboardTimespan::Weekly;
  list.SetTimeForm(LeaderboardTimeForm::Last);
  Settle();
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_TRUE(list.GetNode().FindChild("Empty")->IsActive());
}

TEST_F(LeaderboardLists, ARangeWaitsForItsBoundsAndPages) {
  auto& list = Put<UIRangeLeaderboardList>("UIRangeLeaderboardList");
  // A new range alone loads nothing. The list stays empty until ReloadScores.
  list.SetScoreRange(210, 500, false);
  Settle();
  EXPECT_EQ(list.ItemCount(), 0);
  list.ReloadScores();
  Settle();
  // The top score in the range is 500, which belongs to u50, and 61 - 50 is 11.
  EXPECT_EQ(RankOf(*list.VisibleRows().front().node), 11);
  ToEnd(list);
  Settle();
  // Both bounds count: from 210 to 500 in tens is 29 steps, so 30 players.
  EXPECT_EQ(list.ItemCount(), 30);
}

TEST_F(LeaderboardLists, TheOwnRowShowsOnlyWhileThereIsOne) {
  Node& row = support::PutOnCanvas("UIMyLeaderboardRecord: {leaderboardId: b}");
  Settle();
  EXPECT_FALSE(row.IsActive());
  // 595 lies between 600 and 590, which makes it rank 2.
  Score(595);
  row.Get<UIMyLeaderboardRecord>()->ReloadScore();
  Settle();
  EXPECT_TRUE(row.IsActive());
  EXPECT_EQ(RankOf(row), 2);
}

TEST_F(LeaderboardLists, AShortClimbIsDrawnOutAndWaitsForManualPlay) {
  // Eleven players have 500 or more, so 495 is rank 12. Loading it on the next line sets the rank
  // from which the climb is measured. With 515 only the nine from 520 up are ahead, so the climb
  // ends at rank 10.
  Score(495);
  ASSERT_EQ(Await(Leaderboard::LoadMyScore("b", LeaderboardTimespan::AllTime))->Rank(), 12);
  Score(515);
  RankUpAnimController& controller = PutRankUp("manualPlay: true");
  const Node& own = *controller.GetNode().FindChild("Own");
  int steps = 0;
  controller.OnRankStep.Add([&] { ++steps; });
  Settle(4);
  EXPECT_FALSE(own.IsActive());
  // The real climb is two ranks, from 12 to 10, but the animation starts at 27 so that there is
  // something to see. That makes 27 - 10 = 17 steps. Until it is played, the row is prepared but
  // hidden.
  EXPECT_EQ(RankOf(own), 27);
  controller.PlayRankUpAnimation();
  Settle(4);
  // Playing it again after it has ended must add no steps.
  controller.PlayRankUpAnimation();
  Settle(4);
  EXPECT_EQ(RankOf(own), 10);
  EXPECT_EQ(steps, 17);

  // Shown again, it finds no climb since.
  int ready = 0;
  controller.OnReadyDone.Add([&] { ++ready; });
  // Switching the node off and on starts the controller afresh. It finds nothing to show, reports
  // that it is done and hides itself.
  controller.GetNode().SetActive(false);
  controller.GetNode().SetActive(true);
  Settle();
  EXPECT_FALSE(controller.GetNode().IsActive());
  EXPECT_FALSE(controller.HaveRankUp());
  EXPECT_EQ(ready, 1);
}

TEST_F(LeaderboardLists, ARankUpEndsQuietlyWithoutAnOwnRowOrWithTooFewRows) {
  EXPECT_FALSE(PutRankUp("testModeEnabled: true").GetNode().IsActive());
  // A score of 5 is below the lowest 10, so the player is last of 61. The faked rank of 62 lies
  // beyond the board, and there are no rows to climb past.
  Score(5);
  const RankUpAnimController& beyondTheBoard = PutRankUp("testModeEnabled: true, fakeRank: 62");
  Settle(4);
  EXPECT_FALSE(beyondTheBoard.GetNode().FindChild("Own")->IsActive());
}

}  // namespace
}  // namespace korvel
