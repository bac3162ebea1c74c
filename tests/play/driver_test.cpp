#include <csignal>
#include <fstream>
#include <sstream>

#include "app/driver/commands.h"
#include "app/driver/screen_report.h"
#include "engine/controls/button.h"
#include "engine/draw/picture.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace engine;

class DriverTest : public PlayTest {
 protected:
  std::vector<DataTree> Serve(const std::string& lines) {
    std::stringstream in(lines), out;
    korvel::ServeCommands(Game(), in, out);
    std::vector<DataTree> answers;
    for (std::string line; std::getline(out, line);) answers.push_back(ParseJson(line));
    return answers;
  }
};

TEST_F(DriverTest, TheGameOpensOnItsLoadingScreen) {
  EXPECT_TRUE(ShowsText("BRONTEL"));
  ExpectNoOverflow();
  Game().Shot(folder.Path() / "boot.png", 108);
  const Picture picture = Picture::Load(folder.Path() / "boot.png");
  EXPECT_EQ(picture.height, 192);
  EXPECT_NE(picture.At(54, 2), picture.At(54, 110));
}

TEST_F(DriverTest, ABadCommandFailsAloneAndQuitEndsTheScript) {
  const std::vector<std::string> bad = {"not json",
                                        "[]",
                                        R"({"do":"dance"})",
                                        R"({"do":"wait"})",
                                        R"({"do":"wait","seconds":-1})",
                                        R"({"do":"tap","name":"Nothing"})",
                                        R"({"do":"tap","x":"left","y":3})",
                                        R"({"do":"key","name":"Turbo"})",
                                        R"({"do":"shot","path":"/no/such/folder/a.png","width":20})",
                                        R"({"do":"shot","path":"a.png","width":900000})"};
  std::string script;
  for (const std::string& line : bad) script += line + "\n";
  const std::vector<DataTree> answers = Serve(script + R"({"do":"state"})"
                                                       "\n"
                                                       R"({"do":"quit"})"
                                                       "\n"
                                                       R"({"do":"state"})");

  ASSERT_EQ(answers.size(), bad.size() + 2);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_FALSE(answers[i]["ok"].AsBool()) << bad[i];
    EXPECT_NE(answers[i]["error"].AsText(), "");
  }
  EXPECT_EQ(answers[bad.size()]["errors"].AsInt(), 0);
  EXPECT_TRUE(answers.back()["ok"].AsBool());
  EXPECT_TRUE(Game().HasQuit());
}

TEST_F(DriverTest, ControlsAreReportedAndTappedFromTheTopLeft) {
  Game();
  Node& canvas = BuildNode(ParseYaml(R"(
    Canvas: {sortingOrder: 30000}
    children:
      Probe: {anchor: top-left, pivot: [0, 1], position: [100, -300], size: [200, 100], Image: {}, Button: {}})",
                                     "probe.yaml"),
                           "Probes");
  canvas.KeepAcrossScenes();
  int clicks = 0;
  canvas.Child(0).Get<Button>()->onClick.Add([&] { ++clicks; });

  const std::vector<DataTree> answers = Serve(R"({"do":"screen"}
    {"do":"tap","x":110,"y":310}
    {"do":"wait","seconds":1}
    {"do":"tap","x":110,"y":290}
    {"do":"tap","name":"Probe"})");
  EXPECT_EQ(answers[0]["controls"].Items().back(),
            ParseJson(R"({"name":"Probe","x":100,"y":300,"width":200,"height":100})"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, TimeAwayPassesWhilePaused) {
  std::vector<DateTime> pausesAndResumes;
  Game().GetWorld().onPause.Add([&](bool) { pausesAndResumes.push_back(LocalNow()); });
  Game().Away(3600);
  EXPECT_THAT(pausesAndResumes, testing::ElementsAre(DateTime(2026, 1, 5, 12), DateTime(2026, 1, 5, 13)));
}

TEST_F(DriverTest, EachSignalHasTheNextFrameWriteTheScreenReportToItsFile) {
  WaitUntil("the lobby", [&] { return CanTap("PlayButton"); });
  const std::filesystem::path file = folder.Path() / "screen.json";
  const auto controls = [&] {
    std::ifstream in(file);
    const DataTree report = ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<std::string> names;
    for (const DataTree& control : report["controls"].Items()) names.push_back(control["name"].AsText());
    return names;
  };
  korvel::ScreenReportOnSignal reports(Game().GetWorld(), file);
  Game().Wait(0.1);
  EXPECT_FALSE(exists(file)) << "written unasked";

  ASSERT_EQ(std::raise(SIGUSR1), 0);
  EXPECT_FALSE(exists(file)) << "written outside a frame";
  Game().Wait(0.1);
  EXPECT_THAT(controls(), testing::Contains("PlayButton"));

  Tap("TabShop");
  Game().Wait(1);
  EXPECT_THAT(controls(), testing::Contains("PlayButton")) << "written again unasked";
  ASSERT_EQ(std::raise(SIGUSR1), 0);
  Game().Wait(0.1);
  EXPECT_THAT(controls(), testing::Not(testing::Contains("PlayButton")));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

}  // namespace
}  // namespace play
