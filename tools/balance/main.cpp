// Lets every troop class fight every other, and mixed armies each other, and prints how that went.

#include <CLI/CLI.hpp>

#include "core/collections/list_ext.h"
#include "game/battle/sides.h"
#include "sparring/sparring.h"

namespace brontel {
namespace {

// A count of zero or less skips that kind of fight.
struct Options {
  int seed = 1;
  int fights = 4;
  int mixed = 300;
};

struct Scenario {
  int addingPicks;
  int level;
};

constexpr std::array<Scenario, 4> kScenarios = {{{1, 1}, {3, 1}, {3, 2}, {4, 3}}};

// Counts wins and times, and notes what must not happen.
class Tally {
 public:
  // 1 if the first army wins; they swap sides from one fight to the next.
  int Fight(const Draft& first, const Draft& second) {
    // The number of times noted so far picks the side of the first army, so four fights of a pair
    // that starts on an even count give each army each side twice. An odd number of fights makes
    // the next pair start on the other side.
    const int side = static_cast<int>(seconds.size() % 2);
    const auto result = side == kUserSide ? sparring.Fight(first, second) : sparring.Fight(second, first);
    seconds.push_back(result.seconds);
    if (!result.winner)
      Fault(fmt::format("{} against {} did not end", EnumName(first[0]->troopClass), EnumName(second[0]->troopClass)));
    // Without a winner the comparison is false for either side, so an unfinished fight returns 0,
    // as a loss of the first army does.
    return result.winner == side ? 1 : 0;
  }

  // Needs at least one time, since size() - 1 would wrap around for none. The index is rounded
  // down: of 300 times, the median is number 299 * 50 / 100 = 149, counted from zero. Clearing the
  // times also starts the swapping of sides afresh.
  void PrintTimes() {
    std::ranges::sort(seconds);
    const auto at = [this](std::size_t percent) { return seconds[(seconds.size() - 1) * percent / 100]; };
    fmt::print("{} fights; seconds: least {:.0f}, 10 % {:.0f}, median {:.0f}, 90 % {:.0f}, most {:.0f}\n",
               seconds.size(), at(0), at(10), at(50), at(90), at(100));
    seconds.clear();
  }

  void Fault(std::string_view what) {
    fmt::print("FAULT: {}\n", what);
    ++faults;
  }

  int faults = 0;

 private:
  Sparring sparring;
  std::vector<double> seconds;
};

void FightAllPairs(Tally& tally, Scenario scenario, int fights) {
  const auto classes = EnumValues<TroopClass>();
  const auto draft = [&](int i) { return DraftOf(classes[i], scenario.addingPicks, scenario.level); };
  std::array<std::array<int, kTroopClassCount>, kTroopClassCount> wins{};
  for (int a = 0; a < kTroopClassCount; ++a) {
    // Starting at a gives each pair one round of fights, whose wins go to mirrored cells that add
    // up to the number of fights. A class also fights itself: the table shows "-" there, but the
    // times and faults count.
    for (int b = a; b < kTroopClassCount; ++b) {
      for (int i = 0; i < fights; ++i) tally.Fight(draft(a), draft(b)) ? ++wins[a][b] : ++wins[b][a];
    }
  }

  fmt::print("\nLevel {} from {} adding picks: wins of the row in {} fights\n{:10}", scenario.level,
             scenario.addingPicks, fights, "");
  for (const TroopClass column : classes) fmt::print("{:>5.4}", EnumName(column));
  fmt::print("\n");
  for (int a = 0; a < kTroopClassCount; ++a) {
    int beaten = 0;
    int lostTo = 0;
    fmt::print("{:10}", EnumName(classes[a]));
    for (int b = 0; b < kTroopClassCount; ++b) {
      fmt::print("{:>5}", a == b ? "-" : std::to_string(wins[a][b]));
      // A pair counts by its majority: 3 to 1 is beaten, while 2 to 2 adds to neither number, and
      // nor does the class itself.
      beaten += wins[a][b] > wins[b][a];
      lostTo += wins[a][b] < wins[b][a];
    }
    fmt::print("   beats {}, loses to {}\n", beaten, lostTo);
    if (std::max(beaten, lostTo) == kTroopClassCount - 1) tally.Fault(EnumName(classes[a]) + " has no match");
  }
  tally.PrintTimes();
}

// Three classes on each side, as in the middle and the late rounds of a match.
void FightMixedArmies(Tally& tally, int fights, int level) {
  std::map<TroopClass, std::pair<int, int>> record;  // Wins and fights.
  for (int i = 0; i < fights; ++i) {
    const auto classes = ListExt::RandomMany(EnumValues<TroopClass>(), 6);
    std::array<Draft, 2> armies;
    // Even places go to the first army and odd ones to the second. The picks follow the level as
    // in the last three scenarios: 3, 3 and 4 for levels 1, 2 and 3.
    for (std::size_t k = 0; k < classes.size(); ++k)
      std::ranges::copy(DraftOf(classes[k], std::max(3, level + 1), level), std::back_inserter(armies[k % 2]));
    // Turns the result into an index of the armies: a win of the first gives 1 - 1 = 0, which
    // matches the even places below.
    const std::size_t winner = 1 - tally.Fight(armies[0], armies[1]);
    for (std::size_t k = 0; k < classes.size(); ++k) {
      record[classes[k]].first += k % 2 == winner;
      ++record[classes[k]].second;
    }
  }
  fmt::print("\nMixed armies at level {}: wins of those that hold the class\n", level);
  // A class enters the record with its first fight, so the divisor is at least 1. The percentage
  // is rounded down.
  for (const auto& [troopClass, counts] : record)
    fmt::print("{} {} %  ", EnumName(troopClass), 100 * counts.first / counts.second);
  fmt::print("\n");
  tally.PrintTimes();
}

int Run(const Options& options) {
  World world({.seed = static_cast<std::uint64_t>(options.seed), .deterministic = true});
  world.log.SetConsoleEnabled(false);
  Tally tally;
  // Errors logged during a fight become faults and so decide the exit code, though the console
  // output of the log is off.
  world.log.SetListener([&tally](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) tally.Fault(text);
  });
  for (const Scenario scenario : kScenarios) {
    // The check also keeps PrintTimes from running without any times.
    if (options.fights > 0) FightAllPairs(tally, scenario, options.fights);
  }
  for (const int level : {1, 2, 3}) {
    if (options.mixed > 0) FightMixedArmies(tally, options.mixed, level);
  }
  // The listener refers to the tally, which is destroyed before the world because it was made
  // later, so it has to be removed first.
  world.log.SetListener(nullptr);
  return tally.faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brontel

int main(int argc, char** argv) {
  brontel::Options options;
  CLI::App app("Fails if a fight logs an error or does not end, or if a class beats all others or loses to all.");
  app.add_option("--seed", options.seed);
  app.add_option("--fights", options.fights, "For each pair of classes")->capture_default_str();
  app.add_option("--mixed", options.mixed, "Fights of mixed armies, for each level")->capture_default_str();
  // Returns from main by itself on a wrong option or after printing the help, so no fights run
  // then.
  CLI11_PARSE(app, argc, argv);
  return brontel::Run(options);
}
