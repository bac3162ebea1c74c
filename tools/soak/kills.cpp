#include "soak/kills.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/save/save_store.h"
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
// A kill inside a batch of saves passes over so many batches at most, and waits so long for the one that it aims at:
// its plan goes once for each batch, and the way to the draws may first play up to three matches.
constexpr int kMostBatchesPassed = 3;
constexpr float kLongestAimSeconds = (kMostBatchesPassed + 4) * (kLongestMatchSeconds + kRewardSeconds);

// Where a life goes first, before a monkey takes over.
enum class Plan {
  Anywhere,
  // A match, which a monkey alone would seldom see to its end.
  Match,
  // A spin of the wheel, or a purchase in the shop, which a monkey alone would seldom pay for.
  Wheel,
  Shop,
  // A lucky box, which only the days of its event sell.
  Box,
};

std::string_view NameOf(Plan plan) {
  static const std::map<Plan, std::string_view> kNames = {
      {Plan::Anywhere, "anywhere"}, {Plan::Match, "a match"}, {Plan::Wheel, "the wheel"},
      {Plan::Shop, "the shop"},     {Plan::Box, "a box"},
  };
  return kNames.at(plan);
}

struct Life {
  std::uint64_t seed = 0;
  DateTime start;
  Plan plan = Plan::Anywhere;
  // The game kills itself inside the transaction of the batch of saves that comes after so many, at the write that lies
  // so far through it. The kill by time is then only for a life that never comes to it.
  std::optional<int> batchesPassed;
  double writeShare = 0;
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

struct Watched {
  // The frames that the checks read: those of the last seconds that a kill may lose, and all from the life's keptFrom.
  std::deque<Moment> moments;
  // The batch of saves that the game was killed inside, if it killed itself, and the progress as the batch began.
  std::string batch;
  DataTree beforeBatch;
};

// The batches of saves that the plan of a life leads to; a life kills itself inside no others.
bool IsAimedAt(Plan plan, std::string_view batch) {
  using Names = std::vector<std::string_view>;
  static const std::map<Plan, Names> kAims = {
      {Plan::Anywhere, {}},
      {Plan::Match, {"match rewards", "diamonds counted in", "card fragments counted in"}},
      {Plan::Wheel, {"a spin", "a wheel prize"}},
      {Plan::Shop, {"a shop purchase", "a purchase"}},
      {Plan::Box, {"a box"}},
  };
  return std::ranges::count(kAims.at(plan), batch) > 0;
}

// Tells the watcher which batch it is, and dies between its writes, or after the last and before the commit.
class AimInsideSaves {
 public:
  AimInsideSaves(const Life& life, int pipe)
      : plan(life.plan), batchesToPass(life.batchesPassed.value_or(0)), writeShare(life.writeShare), pipe(pipe) {}

  void operator()(std::string_view batch, std::size_t written, std::size_t count) {
    if (written == 0) return Begin(batch);
    if (written == 1) aim = std::exchange(armed, false) ? std::min(count, 1 + std::size_t(writeShare * count)) : 0;
    if (written != aim) return;
    Tell({"inside", std::string(batch)});
    std::raise(SIGKILL);
  }

 private:
  void Begin(std::string_view batch) {
    if (!IsAimedAt(plan, batch) || (!armed && passed++ != batchesToPass)) return;
    // Earlier batches of the same frame are in the store, and the kill takes the progress back to this.
    armed = true;
    Tell({"before", ReadProgress()});
  }

  void Tell(DataTree::List told) const { dprintf(pipe, "%s\n", ToJson(DataTree::MakeList(std::move(told))).c_str()); }

  Plan plan;
  int batchesToPass;
  double writeShare;
  int pipe;
  int passed = 0;
  // Whether the next batch to begin is the one to die in, and at which of its writes.
  bool armed = false;
  std::size_t aim = 0;
};

// Where the plan of a life leads, from the lobby or, once more, from where it led before.
void FollowPlan(Session& game, Plan plan, bool again) {
  if (plan == Plan::Match) {
    if (again) game.FinishMatch();
    game.ReachLobby();
    game.StartMatch();
  }
  if (plan == Plan::Wheel) game.SpinTheWheel();
  if (plan == Plan::Shop) game.BuyInShop();
  if (plan == Plan::Box) game.OpenABox();
}

[[noreturn]] void PlayAndTell(const fs::path& folder, const Life& life, int pipe) {
  try {
    if (life.batchesPassed) platform::SaveStore::onBatchWrite = AimInsideSaves(life, pipe);
    Session game(folder, life.seed, life.start);
    game.GetWorld().On(Phase::End).Add([pipe] {
      const DataTree moment =
          DataTree::MakeList({SecondsPlayed(), UtcNow(), HasPendingRewards(), OwesWheelPrizes(), ReadProgress()});
      dprintf(pipe, "%s\n", ToJson(moment).c_str());
    });
    // Once for each batch to pass over, and once for the batch to die in.
    for (int round = 0; round <= life.batchesPassed.value_or(0); ++round) FollowPlan(game, life.plan, round > 0);
    for (Monkey monkey(life.seed);;) monkey.Act(game);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  _exit(EXIT_FAILURE);
}

// Every frame that the child saw to its end. It runs on while the kill is on its way, which so falls anywhere.
Watched WatchAndKill(const fs::path& folder, const Life& life,
                     double keptFrom = std::numeric_limits<double>::infinity()) {
  std::array<int, 2> ends{};
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the game");
  if (child == 0) {
    close(ends[0]);
    PlayAndTell(folder, life, ends[1]);
  }
  close(ends[1]);
  std::ifstream lines(fmt::format("/proc/self/fd/{}", ends[0]));
  Watched watched;
  std::deque<Moment>& moments = watched.moments;
  bool killed = false;
  const bool countsFromEvent = life.countsFromRewards || life.countsFromWheel;
  double due = life.countsFromRewards ? kLongestMatchSeconds
               : life.countsFromWheel ? kLongestSpinSeconds
                                      : life.seconds;
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    const DataTree::List told = ParseJson(line).Items();
    if (told[0] == DataTree("before")) watched.beforeBatch = told[1];
    if (told[0] == DataTree("inside")) watched.batch = told[1].AsText();
    if (told[0].IsText()) continue;
    moments.push_back({told[0].AsDouble(), told[1].AsTime(), told[2].AsBool(), told[3].AsBool(), told[4]});
    const Moment& now = moments.back();
    while (moments.front().seconds < std::min(keptFrom, now.seconds - kMayBeLostSeconds)) moments.pop_front();
    const bool cameToEvent = life.countsFromRewards ? now.hasPendingRewards : now.owesWheelPrizes;
    if (countsFromEvent && cameToEvent) due = std::min(due, now.seconds + life.seconds);
    if (killed || now.seconds < due) continue;
    std::this_thread::sleep_for(life.delay);
    killed = kill(child, SIGKILL) == 0;
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!killed && watched.batch.empty()) throw std::runtime_error("the game ended by itself");
  if (moments.empty()) moments.emplace_back();
  return watched;
}

std::vector<DataTree> ProgressBetween(const std::deque<Moment>& moments, double from, double to,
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

  // The batch of saves that the last life was killed inside, if any.
  const std::string& KilledInside() const { return killedInside; }

  std::vector<std::string> LiveAndDie(Life life) {
    life.start = clock;
    CopyFolder(folder, before);
    const Watched watched = WatchAndKill(folder, life);
    const std::deque<Moment>& moments = watched.moments;
    const Moment& last = moments.back();
    ++findings.counts["kills"];
    if (life.batchesPassed && watched.batch.empty()) ++findings.counts["aimed kills that met no batch of saves"];
    if (life.batchesPassed && !watched.batch.empty()) {
      ++findings.counts[fmt::format("kills inside \"{}\"", watched.batch)];
      ++findings.counts[fmt::format("kills inside the batches of saves of {}", NameOf(life.plan))];
    }
    findings.counts["kills during the boot"] += last.progress.IsNull();
    findings.counts["kills with rewards pending"] += last.hasPendingRewards;
    findings.counts["kills while the wheel owed prizes"] += last.owesWheelPrizes;
    findings.counts["seconds played"] += std::lround(last.seconds);

    // A game that has never opened its lobby has nothing to lose, and is given its name and id anew.
    hasBegun |= !last.progress.IsNull();
    const DataTree atLaunch = progress;
    killedInside = watched.batch;
    std::vector<std::string> faults = StartAgain(life.seed, last.clock);
    if (!hasBegun) return faults;
    findings.counts["kills that lost some of the last two seconds"] +=
        !last.progress.IsNull() && !Differences(progress, {last.progress}).empty();

    const double from = last.seconds - kMayBeLostSeconds;
    std::vector<DataTree> accepted = ProgressBetween(moments, from, last.seconds, atLaunch);
    if (Differences(progress, accepted).empty()) return faults;
    // A kill before the commit must leave none of the batch, so that what the start then granted is all that it adds.
    if (!watched.batch.empty()) {
      if (!watched.beforeBatch.IsNull()) accepted.push_back(watched.beforeBatch);
      if (Differences(progress, accepted).empty()) return faults;
      std::ranges::transform(accepted, accepted.begin(), WithFragmentsSummed);
      std::ranges::copy(Differences(progressBeforeGrants, accepted), std::back_inserter(faults));
      return faults;
    }
    // The frame that was cut short may have saved something, and a start delivers what was paid for. The same life, a
    // little longer, shows what.
    life.seconds = last.seconds + (owedPurchase ? kPurchaseSeconds : 1.5 * kFrameSeconds);
    life.countsFromRewards = life.countsFromWheel = false;
    life.batchesPassed.reset();
    const std::deque<Moment> longer = WatchAndKill(before, life, last.seconds).moments;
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
    const GrantsWatch grants;
    owedPurchase =
        std::ranges::any_of(platform::PurchaseLedger::Load().Transactions(), &platform::Transaction::pending);
    findings.counts["kills with a purchase paid but not confirmed"] += owedPurchase;
    game.AwaitLobby();
    progress = ReadProgress();
    progressBeforeGrants = grants.Before(progress);
    findings.counts["starts that granted what a kill cut short"] += grants.Any();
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
  DataTree progressBeforeGrants;
  bool hasBegun = false;
  bool owedPurchase = false;
  std::string killedInside;
};

// Lives one after another, as `makeLife` makes them from their numbers.
void KillLives(const fs::path& folder, std::uint64_t seed, int kills, Findings& findings,
               const std::function<Life(int number)>& makeLife) {
  KillRun run(folder, findings);
  for (int number = 1; number <= kills; ++number) {
    const Life life = makeLife(number);
    const auto note = [&](std::string_view fault) {
      const std::string where = run.KilledInside().empty() ? "" : fmt::format(" inside \"{}\"", run.KilledInside());
      findings.faults.push_back(
          fmt::format("seed {}, kill {} at {:.1f} s{}: {}", seed, number, life.seconds, where, fault));
    };
    try {
      for (const std::string& fault : run.LiveAndDie(life)) note(fault);
    } catch (const std::exception& error) {
      return note(error.what());
    }
  }
}

}  // namespace

void KillAtRandom(const fs::path& folder, std::uint64_t seed, int kills, float longestLife, Findings& findings) {
  RandomSource random(seed);
  KillLives(folder, seed, kills, findings, [&](int number) {
    Life life{.seed = seed * 1000 + number,
              .seconds = random.Float(0, random.Int(0, 8) == 0 ? kBootSeconds : longestLife),
              .delay = std::chrono::microseconds(random.Int(0, kLongestDelayMicroseconds))};
    if (number % kLivesPerMatch == 0) {
      life.plan = Plan::Match;
      life.countsFromRewards = true;
      life.seconds = random.Float(0, kRewardSeconds);
    }
    if (number % kLivesPerSpin == kLivesPerSpin / 4) {
      life.plan = Plan::Wheel;
      life.countsFromWheel = true;
      life.seconds = random.Float(0, kWheelSeconds);
    }
    return life;
  });
}

void KillInsideSaves(const fs::path& folder, std::uint64_t seed, int kills, Findings& findings) {
  constexpr std::array kPlans = {Plan::Box, Plan::Match, Plan::Wheel, Plan::Shop};
  RandomSource random(seed);
  KillLives(folder, seed, kills, findings, [&](int number) {
    return Life{.seed = seed * 1000 + number,
                .plan = kPlans[number % kPlans.size()],
                .batchesPassed = random.Int(0, kMostBatchesPassed + 1),
                .writeShare = random.Float(0, 1),
                .seconds = kLongestAimSeconds};
  });
}

}  // namespace soak
