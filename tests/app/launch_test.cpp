#include "app/launch.h"

#include <fstream>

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
  EXPECT_EQ(said, "brontel: " + boxes[0].message + "\n");
}

}  // namespace
}  // namespace korvel
