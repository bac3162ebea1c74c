/*
 * Drives one game instance for a test and creates it on the first call that needs it, so a test
 * can still change the options before that. The helpers reach the driver through Game(), so a
 * query or a tap can also be what starts the game. View waits, taps and whole matches rest on one
 * polling loop that advances game time in small steps and throws when the limit runs out. Logged
 * errors collect in a list that outlives restarts and is checked at destruction, so a test that
 * expects errors has to take them out first.
 */
#include "play/play_test.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "economy/user_tutorial.h"
#include "engine/flow/messages.h"
#include "engine/flow/showable.h"
#include "engine/input/gestures.h"
#include "features/tutorial/tutorial_asset.h"

namespace play {
namespace {

using namespace engine;

constexpr double kPollSeconds = 0.1;

std::string Describe(const korvel::ScreenReport& screen) {
  std::string text = fmt::format("views: {}\ncontrols:", screen.views);
  for (const auto& control : screen.controls) text += " " + control.name;
  text += "\ntexts:";
  for (const auto& label : screen.texts) text += fmt::format(" \"{}\"", label.text);
  return text;
}

void MarkTutorialsPlayed() {
  using namespace korvel;
  for (const auto& tutorial : TutorialAsset::Ins()->tutorials) UserTutorial::Ins().OnTutorialEnd(tutorial->id);
}

}  // namespace

PlayTest::PlayTest() : options{.dataFolder = folder.Path(), .start = support::TestWorldOptions().start} {}

PlayTest::~PlayTest() {
  // Quitting comes before the check, so errors logged during the shutdown count too. A test that
  // never touched the game has no driver to quit.
  if (driver) driver->Quit();
  driver.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

korvel::Driver& PlayTest::Game() {
  if (!driver) {
    Log& log = driver.emplace(options).GetWorld().log;
    EXPECT_EQ(log.ErrorCount(), 0) << "while the game started";
    log.SetConsoleEnabled(false);
    // Hears the lines logged from here on. Errors from the start itself are covered by the count
    // above.
    log.SetListener([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
      if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    if (!playsTutorials) Messages::On("LoadingGame").Add(&MarkTutorialsPlayed);
  }
  driver->GetWorld();
  return *driver;
}

void PlayTest::Restart(double secondsLater) {
  // The clock is read before the driver goes. With the old options.start, the next game would
  // begin at the first game's time again.
  Game().Quit();
  options.start = UtcNow().AddSeconds(secondsLater);
  driver.reset();
  Game();
}

void PlayTest::Kill() {
  Game();
  options.start = UtcNow();
  driver.reset();
  Game();
}

void PlayTest::WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
  korvel::Driver& game = Game();
  // The condition is tried before the limit is checked, so one that holds already costs no game
  // time, and one that comes true in the last step still counts.
  for (double waited = 0; !condition(); waited += kPollSeconds) {
    if (waited >= seconds) {
      throw std::runtime_error(fmt::format("Waited {} s for {}\n{}", seconds, what, Describe(game.Screen())));
    }
    game.Wait(kPollSeconds);
  }
}

void PlayTest::WaitForView(const std::string& name, double seconds) {
  WaitUntil("the view " + name, [&] { return ShowsView(name); }, seconds);
}

void PlayTest::Tap(const std::string& name, double seconds) {
  WaitUntil("the control " + name, [&] { return CanTap(name); }, seconds);
  Game().Tap(name);
}

bool PlayTest::PlayMatch() {
  Tap("PlayButton");
  return FinishMatch();
}

bool PlayTest::FinishMatch() {
  // Applies to each wait for a card or the result, not to the whole match.
  constexpr double kLongestRound = 120;
  while (!CanTap("ContinueButton")) {
    WaitUntil("a card or the result", [this] { return CanTap("Card0") || CanTap("ContinueButton"); }, kLongestRound);
    if (CanTap("Card0")) Tap("Card0");
  }
  return ShowsView("Win");
}

bool PlayTest::CanTap(const std::string& name) {
  Game();
  return Gestures::FindControl(name).has_value();
}

bool PlayTest::ShowsView(const std::string& name) {
  Game();
  return std::ranges::count(Showable::ShowingNames(), name) > 0;
}

bool PlayTest::ShowsText(const std::string& part) {
  return std::ranges::any_of(Game().Screen().texts,
                             [&](const auto& label) { return label.text.find(part) != std::string::npos; });
}

void PlayTest::ExpectNoOverflow() {
  for (const korvel::ScreenText& label : Game().Screen().texts) EXPECT_FALSE(label.overflows) << label.text;
}

// Leaves the list empty, so the destructor's check sees just what is logged afterwards.
std::vector<std::string> PlayTest::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace play
