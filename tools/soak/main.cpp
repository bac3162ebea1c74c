/*
 * Turns a command line into soak runs: one subcommand picks the kind of ill-treatment, and the
 * loop applies it to one seed after another, with a folder for each seed. The runs share one
 * Findings, which gathers counts and faults across the seeds. Both are printed at the end, and a
 * single fault is enough for a failing exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "soak/damage.h"
#include "soak/kills.h"
#include "soak/monkey.h"

int main(int argc, char** argv) {
  std::filesystem::path root;
  std::uint64_t firstSeed = 1;
  int seeds = 1, kills = 50;
  soak::DamageOptions damageOptions;
  float minutes = 30, longestLife = 60;

  CLI::App program("Treats Brontel badly for a long time, and reports what broke.");
  // Exactly one subcommand must be given. Subcommands inherit fallthrough() at the moment they are
  // added, so it has to be set before them; it lets `--data` or `--seed` stand after the
  // subcommand's name.
  program.require_subcommand(1)->fallthrough();
  program.add_option("--data", root, "Where to make the save folders, one for each seed")->required();
  program.add_option("--seed", firstSeed, "The first seed")->capture_default_str();
  program.add_option("--seeds", seeds, "How many seeds to run")->capture_default_str();
  CLI::App& monkey = *program.add_subcommand("monkey", "Random input, absences and network cuts");
  monkey.add_option("--minutes", minutes, "Game time for each seed")->capture_default_str();
  CLI::App& kill = *program.add_subcommand("kill", "SIGKILL at random moments of play");
  kill.add_option("--kills", kills, "Kills for each seed")->capture_default_str();
  kill.add_option("--life", longestLife, "The most seconds of game time before a kill")->capture_default_str();
  bool insideSaves = false;
  kill.add_flag("--inside-saves", insideSaves, "Each kill inside a batch of saves that must reach the disk together");
  CLI::App& damage = *program.add_subcommand("damage", "Each save file removed, cut and bit-flipped");
  damage.add_option("--flips", damageOptions.flips, "Bit flips for each file")->capture_default_str();
  damage.add_option("--only", damageOptions.only, "A regular expression for the names of the trials to run");
  CLI::App& fullDisk = *program.add_subcommand("full-disk", "No room to save, at launch and in play");
  CLI11_PARSE(program, argc, argv);

  soak::Findings findings;
  // With `--seed 5 --seeds 3` the runs take the seeds 5, 6 and 7.
  for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    fmt::print("seed {}\n", seed);
    std::fflush(stdout);
    const std::filesystem::path folder = root / fmt::format("brontel-soak-{}", seed);
    try {
      // A subcommand converts to true if the command line named it. Minutes become seconds here:
      // the default 30 is 1800.
      if (monkey) soak::PlayAtRandom(folder, seed, minutes * 60, findings);
      if (kill && insideSaves) soak::KillInsideSaves(folder, seed, kills, findings);
      if (kill && !insideSaves) soak::KillAtRandom(folder, seed, kills, longestLife, findings);
      if (damage) soak::DamageEachFile(folder, seed, damageOptions, findings);
      if (fullDisk) soak::FillTheDisk(folder, seed, findings);
    } catch (const std::exception& error) {
      // An exception ends only the run of this seed; the seeds after it still get their turn.
      findings.faults.push_back(fmt::format("seed {}: {}", seed, error.what()));
    }
  }
  for (const auto& [what, count] : findings.counts) fmt::print("{:>9} {}\n", count, what);
  for (const std::string& fault : findings.faults) fmt::print("FAULT {}\n", fault);
  return findings.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
