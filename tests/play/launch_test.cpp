#include "play/play_test.h"

namespace play {
namespace {

class LaunchTest : public PlayTest, public testing::WithParamInterface<std::string> {
 protected:
  LaunchTest() { options.profile = GetParam(); }

  bool SaysThatItWaits() { return ShowsText("Waiting for a connection"); }
};

INSTANTIATE_TEST_SUITE_P(, LaunchTest, testing::Values("live", "offline", "debug"),
                         [](const auto& info) { return info.param; });

TEST_P(LaunchTest, AFirstLaunchReachesTheLobbyWithNoQuestionAsked) { WaitForView("Main"); }

TEST_P(LaunchTest, WithoutANetworkItWaitsOrUsesWhatItHasKept) {
  Game().SetNetwork(false);
  WaitUntil("word of the network", [&] { return SaysThatItWaits(); });
  Game().Wait(10);
  Game().SetNetwork(true);
  WaitForView("Main");

  Restart();
  Game().SetNetwork(false);
  Game().Wait(10);
  EXPECT_TRUE(GetParam() == "offline" ? ShowsView("Main") : ShowsView("Main") || SaysThatItWaits());
  Game().SetNetwork(true);
  WaitForView("Main");
  TakeErrors();
}

}  // namespace
}  // namespace play
