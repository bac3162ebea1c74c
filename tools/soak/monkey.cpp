/*
 * Plays the game with random input and records what goes wrong. PlayAtRandom() empties the folder
 * and gives it to a RandomRun, whose Play() alternates stretches of random steps with a check that
 * the lobby and a match can still be reached. Nearly all steps go to Monkey::Act(); the few others
 * restart the game, stay away for long or take a snapshot. Logged errors are sorted into faults
 * and expected network failures after each step, and an exception ends the run as one more fault.
 */
#include "soak/monkey.h"

#include <optional>

#include "engine/draw/snapshot.h"
#include "engine/flow/showable.h"
#include "engine/input/gestures.h"
#include "engine/input/pointer.h"
#include "platform/http/transport.h"
#include "soak/progress.h"

namespace soak {
namespace {

using namespace engine;

constexpr double kSecondsBetweenChecks = 300;
constexpr float kDay = 24 * 60 * 60;
constexpr int kPictureWidth = 108;
// Escape fills three of the twelve places, so about a quarter of the key presses are Escape.
constexpr std::array kKeys = {"Escape", "Escape", "Escape", "Return", "Backspace", "Delete",
                              "Left",   "Right",  "Home",   "End",    "Tab",       "a"};
constexpr std::array kTexts = {"Fox",
                               " ",
                               "ann@example.org",
                               "Ñandú 🦕",
                               "{0}<color=#",
                               "\xff\xfe",
                               "'\"\\/..%00",
                               "a name that is far too long for any field in which it could be typed"};

template <class Items>
const auto& Pick(RandomSource& random, const Items& items) {
  // Int() leaves out its upper bound, so the index stays inside `items`, which must not be empty.
  return items[random.Int(0, static_cast<int>(items.size()))];
}

bool IsNetworkUp() { return platform::Transport::Ins().IsNetworkUp(); }

class RandomRun {
 public:
  RandomRun(std::filesystem::path folder, std::uint64_t seed, Findings& findings)
      : folder(std::move(folder)), seed(seed), findings(findings), random(~seed), monkey(seed) {
    // The parameter of the same name has been moved from by now, so the member must be named.
    game.emplace(this->folder, seed, kFirstLaunch, Profile());
  }

  void Play(double seconds) {
    while (Played() < seconds) {
      // A stretch lasts about 300 s, or what is left of the run: with 100 s to go, it ends after
      // 100.
      for (const double end = std::min(seconds, Played() + kSecondsBetweenChecks); Played() < end;) Step();
      // A step may have left the network cut; the way back is tried with the network up.
      game->SetNetwork(true);
      game->ReachLobby();
      game->StartMatch();
      ++findings.counts["ways back to a match"];
    }
    findings.counts["matches finished"] += ReadProgress()["matches"].AsInt();
    game->Quit();
  }

  void Finish() {
    NoteErrors();
    findings.counts["seconds played"] += std::lround(Played());
  }

  void NoteFault(std::string_view fault) {
    // The same text is reported once in a run, with the time at which it first came up.
    if (seen.emplace(fault).second)
      findings.faults.push_back(fmt::format("seed {} at {:.0f} s: {}", seed, Played(), fault));
  }

 private:
  // The cheat buttons take a monkey to the milestones and troops that it would never earn.
  std::string Profile() const { return seed % 4 == 0 ? "debug" : ""; }
  double Played() const { return playedBefore + (game ? SecondsPlayed() : 0); }

  void Step() {
    const int roll = random.Int(0, 1000);
    // Of 1000 rolls, one restarts, three are absences, six take a snapshot and 990 go to the
    // monkey. A game that has quit is restarted whatever the roll.
    if (roll < 1 || game->HasQuit()) {
      Restart();
    } else if (roll < 4) {
      game->Away(random.Float(0, roll == 1 ? 40 * kDay : 2 * kDay));
      ++findings.counts["long absences"];
    } else if (roll < 10) {
      TakeSnapshot(kPictureWidth);
    } else {
      monkey.Act(*game);
    }
    ++findings.counts["actions"];
    for (const std::string& view : Showable::ShowingNames()) ++findings.counts["actions in view " + view];
    NoteErrors();
  }

  void Restart() {
    game->Quit();
    // The errors must be taken now, as emplace() below destroys the Session that holds them.
    NoteErrors();
    const DateTime start = UtcNow().AddSeconds(random.Float(0, kDay));
    // This has to come before emplace(): Played() still adds the time of the old game here, and
    // the new game counts its own.
    playedBefore = Played();
    game.emplace(folder, seed + random.Int(0, 1'000'000), start, Profile());
    ++findings.counts["restarts"];
  }

  void NoteErrors() {
    if (!game) return;
    for (const std::string& error : game->TakeErrors()) {
      if (error.find(platform::kNetworkDownError) == std::string::npos) {
        NoteFault(error);
      } else {
        ++findings.counts["errors of requests without a network"];
      }
    }
  }

  std::filesystem::path folder;
  std::uint64_t seed;
  Findings& findings;
  RandomSource random;
  Monkey monkey;
  std::optional<Session> game;
  double playedBefore = 0;
  std::set<std::string> seen;
};

}  // namespace

void Monkey::Act(Session& game) {
  const int roll = random.Int(0, 100);
  if (roll < 45) {
    TapAnyControl();
  } else if (roll < 52) {
    game.Tap(AnyPoint());
  } else if (roll < 59) {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    game.Drag(from, to, random.Float(0, 0.6f));
  } else if (roll < 63) {
    game.Key(Pick(random, kKeys));
  } else if (roll < 66) {
    game.Type(Pick(random, kTexts));
  } else if (roll < 67) {
    game.Away(random.Float(0, 30));
  } else if (roll < 70) {
    // A network that is down comes back at the next such roll; one that is up is cut one time in
    // four.
    game.SetNetwork(!IsNetworkUp() || random.Int(0, 4) != 0);
  } else {
    game.Wait(random.Float(0, roll < 94 ? 0.6f : 4));
  }
}

Vec2 Monkey::AnyPoint() { return {random.Float(0, kScreenWidth), random.Float(0, kScreenHeight)}; }

void Monkey::TapAnyControl() {
  const std::vector<Pointer::Control> controls = Pointer::Controls();
  if (controls.empty()) return;
  const Pointer::Control& control = Pick(random, controls);
  // A match is long, and the lobby would hardly be seen if every chance to start one were taken.
  if (control.node->name != "PlayButton" || random.Int(0, 4) == 0) Gestures::Tap(control.rect.Center());
}

void PlayAtRandom(const std::filesystem::path& folder, std::uint64_t seed, double seconds, Findings& findings) {
  std::filesystem::remove_all(folder);
  // The run lives outside the try, so that the handler can note the fault with its time, and
  // Finish() can still collect the errors logged before the throw.
  RandomRun run(folder, seed, findings);
  try {
    run.Play(seconds);
  } catch (const std::exception& error) {
    run.NoteFault(error.what());
  }
  run.Finish();
}

}  // namespace soak
