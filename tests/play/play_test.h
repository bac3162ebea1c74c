#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "support/world_test.h"

namespace play {

// Plays the whole game through the driver, from an empty save folder. The test fails if the game logs an error.
// A wait that runs out of game time throws, saying what was on the screen, which ends the test.
class PlayTest : public testing::Test {
 protected:
  static constexpr double kUsualPatience = 30;

  PlayTest();
  ~PlayTest() override;

  // Starts the game with `options` on first use.
  korvel::Driver& Game();
  // Quits, and starts again on the same saves that much later.
  void Restart(double secondsLater = 0);
  // The same without the quit, as after a crash.
  void Kill();

  void WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds = kUsualPatience);
  void WaitForView(const std::string& name, double seconds = kUsualPatience);
  // Waits until the control can be hit.
  void Tap(const std::string& name, double seconds = kUsualPatience);

  // From the lobby to the win or lose view, always picking the first card. True for a win.
  bool PlayMatch();
  // The same from any moment of a match.
  bool FinishMatch();

  bool CanTap(const std::string& name);
  bool ShowsView(const std::string& name);
  // Whether a visible label contains it.
  bool ShowsText(const std::string& part);
  void ExpectNoOverflow();
  // The error lines so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors();
  // The warning lines so far.
  const std::vector<std::string>& Warnings() const { return warnings; }

  support::TemporaryFolder folder;
  korvel::DriverOptions options;
  // Off: every launch finds the tutorials played, so that none holds the finger.
  bool playsTutorials = false;

 private:
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::optional<korvel::Driver> driver;
};

}  // namespace play
