#include "soak/kills.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>

#include "platform/store/purchase_ledger.h"
#include "soak/monkey.h"
#include "soak/progress.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr double kMayBeLostSeconds = 2;
constexpr double kSecondsToRestart = 5;
constexpr int kLivesPerMatch = 4;
constexpr int kLivesPerSpin = 8;
constexpr int kLongestDelayMicroseconds = 3000;
constexpr float kBootSeconds = 5, kRewardSeconds = 20, kLongestMatchSeconds = 600, kPurchaseSeconds = 3;
// Long enough for the last turn of a series of spins, and for the way to it from the launch.
constexpr float kWheelSeconds = 30, kLongestSpinSeconds = 60;

struct Life {
  std::uint64_t seed = 0;
  DateTime start;
  // Goes straight into a match, which a monkey alone would seldom see to its end.
  bool startsMatch = false;
  // Goes straight to a spin of the wheel, which a monkey alone would seldom pay for.
  bool spinsWheel = false;
  // The kill comes after so many seconds, counted from the launch, or from the moment when rewards are first pending
  // or when the wheel first owes prizes.
  double seconds = 0;
  bool countsFromRewards = false;
  bool countsFromWheel = false;
  std::chrono::microseconds delay{};
};

// The end of one frame.
struct Moment {
  double seconds = 0;
  DateTime clock;
  bool hasPendingRewards = false;
  bool owesWheelPrizes = false;
  DataTree progress;
};

[[noreturn]] void PlayAndTell(const fs::path& folder, const Life& life, int pipe) {
  try {
    Session game(folder, life.seed, life.start);
    game.GetWorld().On(Phase::End).Add([pipe] {
      const DataTree moment =
          DataTree::MakeList({SecondsPlayed(), UtcNow(), HasPendingRewards(), OwesWheelPrizes(), ReadProgress()});
      dprintf(pipe, "%s\n", ToJson(moment).c_str());
    });
    if (life.startsMatch) {
      game.ReachLobby();
      game.StartMatch();
    }
    if (life.spinsWheel) game.SpinTheWheel();
    for (Monkey monkey(life.seed);;) monkey.Act(game);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  _exit(EXIT_FAILURE);
}

// Every frame that the child saw to its end. It runs on while the kill is on its way, which so falls anywhere.
std::vector<Moment> WatchAndKill(const fs::path& folder, const Life& life) {
  std::array<int, 2> ends{};
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the game");
  if (child == 0) {
    close(ends[0]);
    PlayAndTell(folder, life, ends[1]);
  }
  close(ends[1]);
  std::ifstream lines(fmt::format("/proc/self/fd/{}", ends[0]));
  std::vector<Moment> moments;
  bool killed = false;
  const bool countsFromEvent = life.countsFromRewards || life.countsFromWheel;
  double due = life.countsFromRewards ? kLongestMatchSeconds
               : life.countsFromWheel ? kLongestSpinSeconds
                                      : life.seconds;
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    const DataTree::List told = ParseJson(line).Items();
    moments.push_back({told[0].AsDouble(), told[1].AsTime(), told[2].AsBool(), told[3].AsBool(), told[4]});
    const Moment& now = moments.back();
    const bool cameToEvent = life.countsFromRewards ? now.hasPendingRewards : now.owesWheelPrizes;
    if (countsFromEvent && cameToEvent) due = std::min(due, now.seconds + life.seconds);
    if (killed || now.seconds < due) continue;
    std::this_thread::sleep_for(life.delay);
    killed = kill(child, SIGKILL) == 0;
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!killed) throw std::runtime_error("the game ended by itself");
  return moments;
}

std::vector<DataTree> ProgressBetween(const std::vector<Moment>& moments, double from, double to,
                                      const DataTree& atLaunch) {
  std::vector<DataTree> states;
  for (const Moment& moment : moments) {
    if (moment.seconds >= from && moment.seconds <= to)
      states.push_back(moment.progress.IsNull() ? atLaunch : moment.progress);
  }
  return states;
}

class KillRun {
 public:
  KillRun(const fs::path& root, Findings& findings)
      : folder(root / "saves"), before(root / "before"), after(root / "after"), findings(findings) {
    fs::remove_all(root);
    fs::create_directories(folder);
  }

  std::vector<std::string> LiveAndDie(Life life) {
    life.start = clock;
    CopyFolder(folder, before);
    const std::vector<Moment> moments = WatchAndKill(folder, life);
    const Moment& last = moments.back();
    ++findings.counts["kills"];
    findings.counts["kills during the boot"] += last.progress.IsNull();
    findings.counts["kills with rewards pending"] += last.hasPendingRewards;
    findings.counts["kills while the wheel owed prizes"] += last.owesWheelPrizes;
    findings.counts["seconds played"] += std::lround(last.seconds);

    // A game that has never opened its lobby has nothing to lose, and is given its name and id anew.
    hasBegun |= !last.progress.IsNull();
    const DataTree atLaunch = progress;
    std::vector<std::string> faults = StartAgain(life.seed, last.clock);
    if (!hasBegun) return faults;
    findings.counts["kills that lost some of the last two seconds"] +=
        !last.progress.IsNull() && !Differences(progress, {last.progress}).empty();

    const double from = last.seconds - kMayBeLostSeconds;
    std::vector<DataTree> accepted = ProgressBetween(moments, from, last.seconds, atLaunch);
    if (Differences(progress, accepted).empty()) return faults;
    // The frame that was cut short may have saved something, and a start delivers what was paid for. The same life, a
    // little longer, shows what.
    life.seconds = last.seconds + (owedPurchase ? kPurchaseSeconds : 1.5 * kFrameSeconds);
    life.countsFromRewards = life.countsFromWheel = false;
    const std::vector<Moment> longer = WatchAndKill(before, life);
    std::ranges::copy(ProgressBetween(longer, last.seconds, life.seconds, atLaunch), std::back_inserter(accepted));
    // A start also grants the prizes that the wheel owes.
    const bool owedWheelPrizes = last.owesWheelPrizes || longer.back().owesWheelPrizes;
    std::ranges::copy(owedWheelPrizes ? DifferencesBeyondPrizes(progress, accepted) : Differences(progress, accepted),
                      std::back_inserter(faults));
    return faults;
  }

 private:
  // On a copy, so that the next life too starts from what the kill has left.
  std::vector<std::string> StartAgain(std::uint64_t seed, DateTime killTime) {
    clock = killTime.AddSeconds(kSecondsToRestart);
    CopyFolder(folder, after);
    Session game(after, seed, clock);
    owedPurchase =
        std::ranges::any_of(platform::PurchaseLedger::Load().Transactions(), &platform::Transaction::pending);
    findings.counts["kills with a purchase paid but not confirmed"] += owedPurchase;
    game.AwaitLobby();
    progress = ReadProgress();
    const bool stillOwed = OwesWheelPrizes();
    game.ReachLobby();
    std::vector<std::string> faults = game.TakeErrors();
    if (stillOwed) faults.emplace_back("the start did not grant the prizes that the wheel owed");
    return faults;
  }

  fs::path folder;
  fs::path before;
  fs::path after;
  Findings& findings;
  DateTime clock = kFirstLaunch;
  DataTree progress;
  bool hasBegun = false;
  bool owedPurchase = false;
};

}  // namespace

void KillAtRandom(const fs::path& folder, std::uint64_t seed, int kills, float longestLife, Findings& findings) {
  RandomSource random(seed);
  KillRun run(folder, findings);
  for (int number = 1; number <= kills; ++number) {
    Life life{.seed = seed * 1000 + number,
              .seconds = random.Float(0, random.Int(0, 8) == 0 ? kBootSeconds : longestLife),
              .delay = std::chrono::microseconds(random.Int(0, kLongestDelayMicroseconds))};
    if (number % kLivesPerMatch == 0) {
      life.startsMatch = life.countsFromRewards = true;
      life.seconds = random.Float(0, kRewardSeconds);
    }
    if (number % kLivesPerSpin == kLivesPerSpin / 4) {
      life.spinsWheel = life.countsFromWheel = true;
      life.seconds = random.Float(0, kWheelSeconds);
    }
    const auto note = [&](std::string_view fault) {
      findings.faults.push_back(fmt::format("seed {}, kill {} at {:.1f} s: {}", seed, number, life.seconds, fault));
    };
    try {
      for (const std::string& fault : run.LiveAndDie(life)) note(fault);
    } catch (const std::exception& error) {
      return note(error.what());
    }
  }
}

}  // namespace soak
