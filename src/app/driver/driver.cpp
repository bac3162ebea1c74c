/*
 * Plays a deterministic game world on behalf of a script. Input, waiting, network changes and
 * absences go through Play, which makes the world current, refuses once the game has quit, and
 * carries out a quit that the game asked for. Screen, State and Shot make the world current and
 * read it, with no such refusal. Durations are range-checked, and points are flipped into the
 * engine's upward y axis.
 */
#include "app/driver/driver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "app/driver/state_report.h"
#include "app/game.h"
#include "core/prelude.h"
#include "engine/draw/snapshot.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "platform/http/transport.h"

namespace korvel {
namespace {

constexpr double kDay = 24 * 60 * 60;
// A wait or a drag may last a day, 86400 seconds. An absence just skips the clock and then plays
// one step, so it may be as long as a hundred years of 365 days.
constexpr double kLongestRun = kDay, kLongestAbsence = 100 * 365 * kDay;
constexpr std::array<std::string_view, 9> kNamedKeys = {"Escape", "Return", "Backspace", "Delete", "Left",
                                                        "Right",  "Home",   "End",       "Tab"};

GameOptions GameOptionsOf(const DriverOptions& options) {
  WorldOptions world{.seed = options.seed,
                     .start = options.start,
                     .locale = options.locale,
                     .dataFolder = options.dataFolder,
                     .deterministic = true};
  if (options.start) {
    world.timeZone = [](DateTime) { return TimeSpan(0); };
  } else {
    world.start = Clock(std::nullopt, SystemTimeZone).UtcNow();
  }
  return {std::move(world), options.backend, options.profile};
}

double Checked(double seconds, double most) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused as
  // well; testing for below 0 or above the limit would let it through.
  if (!(seconds >= 0 && seconds <= most))
    throw std::invalid_argument(fmt::format("seconds must be from 0 to {}", most));
  return seconds;
}

Vec2 ToScreenSpace(Vec2 fromTopLeft) { return {fromTopLeft.x, kScreenHeight - fromTopLeft.y}; }

}  // namespace

Driver::Driver(const DriverOptions& options) : world(StartGame(GameOptionsOf(options))) {}

Driver::~Driver() = default;

World& Driver::GetWorld() {
  // Input, Gestures and the reports take no world argument, so with several drivers in a process
  // this one's world must be made current before they are called.
  world->MakeCurrent();
  return *world;
}

void Driver::Play(const std::function<void()>& action) {
  if (GetWorld().HasQuit()) throw std::logic_error("the game has quit");
  action();
  // Looked at after the action, so a quit that the game asks for during it is carried out before
  // the call returns.
  if (world->IsQuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
  Play([&] { Gestures::Wait(Checked(seconds, kLongestRun)); });
}

void Driver::Tap(const std::string& controlName) {
  Play([&] {
    // Looked up inside Play, so the search is made in this driver's world, and a control that
    // cannot be hit throws before anything is tapped.
    const std::optional<Vec2> point = Gestures::FindControl(controlName);
    if (!point) throw std::invalid_argument(fmt::format("no control named '{}' can be hit", controlName));
    Gestures::Tap(*point);
  });
}

void Driver::Tap(Vec2 position) {
  Play([&] { Gestures::Tap(ToScreenSpace(position)); });
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Play([&] { Gestures::Drag(ToScreenSpace(from), ToScreenSpace(to), Checked(seconds, kLongestRun)); });
}

void Driver::Type(const std::string& text) {
  Play([&] {
    Input::TypeText(text);
    // One step, so that the game has had a frame with the text before the call returns.
    world->Step();
  });
}

void Driver::Key(const std::string& name) {
  // Digits pass as well as letters: "a" is sent as "A", while "7" stays "7", as toupper leaves it
  // alone.
  const bool isLetter = name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]));
  if (!isLetter && std::ranges::count(kNamedKeys, name) == 0)
    throw std::invalid_argument(fmt::format("unknown key '{}'", name));
  Play([&] {
    // A keyboard names its letters in capitals.
    Input::PressKey(isLetter ? std::string(1, std::toupper(name[0])) : name);
    world->Step();
  });
}

void Driver::SetNetwork(bool up) {
  Play([&] { platform::Transport::Ins().SetNetworkUp(up); });
}

void Driver::Away(double seconds) {
  const double absence = Checked(seconds, kLongestAbsence);
  Play([&] {
    // The clock moves while the game is paused, as if the app were in the background, and the step
    // after the resume plays a frame with the gap behind it.
    world->SetPaused(true);
    world->clock.Skip(absence);
    world->SetPaused(false);
    world->Step();
  });
}

void Driver::Quit() { GetWorld().Quit(); }

ScreenReport Driver::Screen() {
  world->MakeCurrent();
  return ScreenReport::Take();
}

DataTree Driver::State() {
  world->MakeCurrent();
  return ReportState();
}

void Driver::Shot(const std::filesystem::path& file, int width) {
  world->MakeCurrent();
  TakeSnapshot(width).SavePng(file);
}

}  // namespace korvel
