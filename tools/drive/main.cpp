/*
 * Turns the command line into DriverOptions, builds a Driver from them, and lets ServeCommands
 * read standard input and answer on standard output. Log messages and failures go to standard
 * error, so they never mix with the answers. An exception in starting or serving ends the program
 * with a failure code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/driver/commands.h"
#include "app/driver/driver.h"
#include "content/config/global_config.h"
#include "engine/text/number_culture.h"

namespace {

// A player's profile turns the console off, but whoever runs a script wants to hear what went wrong.
void ShowTroubleOfQuietProfiles(engine::LogLevel level, std::string_view text) {
  // Either log flag silences this listener at all levels. The flags are read for each message, so
  // a change during the run counts at once.
  if (level == engine::LogLevel::Info || korvel::GlobalConfig::VerboseLog() || korvel::GlobalConfig::DebugLog()) return;
  fmt::print(stderr, "[{}] {}\n", level == engine::LogLevel::Error ? "error" : "warning", text);
}

}  // namespace

int main(int argc, char** argv) {
  korvel::DriverOptions options;
  std::string start;
  CLI::App program("Plays Brontel under a script's control: one JSON command a line in, one answer a line out.");
  program.add_option("--data", options.dataFolder, "The save folder")->required();
  program.add_option("--seed", options.seed, "The seed of the game's random source");
  // CLI11 takes an empty text from the check as approval, and any other as the error to show.
  program.add_option("--start", start, "The wall clock at launch, as 2026-01-05T12:00:00 (default: now)")
      ->check([](const std::string& text) { return engine::DateTime::Parse(text) ? "" : "not a date and time"; });
  program.add_option("--backend", options.backend, "A running brontel-server, in place of the embedded back end");
  program.add_option("--profile", options.profile, "The authored profile to start with");
  // On a bad option or --help this macro returns from main, before a driver exists.
  CLI11_PARSE(program, argc, argv);
  options.start = engine::DateTime::Parse(start);
  options.locale = engine::LocaleOfEnvironment();

  try {
    korvel::Driver driver(options);
    driver.GetWorld().log.SetListener(ShowTroubleOfQuietProfiles);
    korvel::ServeCommands(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "brontel-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
