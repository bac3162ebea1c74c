#include "app/launch.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "engine/window/message_box.h"
#include "support/world_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;

struct Box {
  std::string title, message;
};

// A player who starts the game from the desktop sees no standard error, so a broken settings file must also say what
// is wrong in a box, naming the file and the line.
TEST(Launch, AMistakeInTheSettingsIsShownInAMessageBoxAndOnStandardError) {
  support::TemporaryFolder folder;
  std::ofstream(folder.Path() / "settings.yaml") << "apiKey: k\nbackendUri: http://127.0.0.1:1\n";
  engine::WorldOptions world = support::TestWorldOptions();
  world.dataFolder = folder.Path();
  std::vector<Box> boxes;
  const engine::ErrorBoxCatcher catcher(
      [&](const std::string& title, const std::string& message) { boxes.push_back({title, message}); });

  testing::internal::CaptureStderr();
  const int status = Launch([&] { StartGame({.world = world}); });
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, EXIT_FAILURE);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Brontel");
  EXPECT_THAT(boxes[0].message, HasSubstr((folder.Path() / "settings.yaml").string() + ":2: "));
  EXPECT_THAT(boxes[0].message, HasSubstr("did you mean 'backendUrl'?"));
  // The desktop's box keeps each line whole however wide it is, so the message comes in lines that fit a small screen.
  std::string oneLine = boxes[0].message;
  std::ranges::replace(oneLine, '\n', ' ');
  EXPECT_EQ(said, "brontel: " + oneLine + "\n");
  std::istringstream lines(boxes[0].message);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_TRUE(line.size() <= 72 || line.find(' ') == std::string::npos) << line;
  }
  EXPECT_GE(count, 2);
}

}  // namespace
}  // namespace korvel
