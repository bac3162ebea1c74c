/*
 * Spoils the game's saves, or the room for them, and checks that a later start still finds the
 * progress read beforehand. One part plays a match, keeps the folder both as copied from the
 * running game and as its quit leaves it, and starts the game on a copy for each damage to each
 * file. The other part holds a file size limit of zero over starts and over a match. Both add
 * their faults and counts to the caller's Findings, and an exception from a tried start becomes a
 * fault there, so the trials go on.
 */
#include "soak/damage.h"

#include <sys/resource.h>

#include <csignal>
#include <regex>

#include "engine/base/files.h"
#include "soak/progress.h"
#include "soak/session.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace engine;

const DateTime kSecondLaunch = kFirstLaunch.AddSeconds(3600);
// Play time allowed for a match's rewards to be counted in; FillTheDisk reports a fault if some
// are still pending after it.
constexpr double kSettleSeconds = 25;

struct Damage {
  std::string name;
  // What the file holds afterwards; nothing if it is gone.
  std::optional<std::string> bytes;
};

// No file of this process can grow, or be written at all, while it lives.
class FullDisk {
 public:
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process.
  FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0, since an unprivileged process could not raise a lowered hard
    // limit again.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    // The limit goes back first, so that the signal stays ignored for as long as a write can still
    // hit the limit of 0.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
  }

 private:
  void (*handler)(int);
  rlimit usual{};
};

// Random places seldom hit the few bytes that are this player's own, so every other flip falls shortly after their id.
std::size_t PlaceToFlip(const std::string& bytes, const std::string& userId, bool aimed, RandomSource& random) {
  constexpr int kReach = 1500;
  std::vector<std::size_t> mentions;
  for (auto at = bytes.find(userId); aimed && at != std::string::npos; at = bytes.find(userId, at + 1))
    mentions.push_back(at);
  // Reached by unaimed calls too, whose search above stops at once. DamagesTo asks for no place in
  // an empty file.
  if (mentions.empty()) return random.Int(0, static_cast<int>(bytes.size()));
  const std::size_t mention = mentions[random.Int(0, static_cast<int>(mentions.size()))];
  // A draw past the end lands on the last byte: an id at 4000 in a file of 4500 bytes and a draw
  // of 900 give 4499.
  return std::min(mention + random.Int(0, kReach), bytes.size() - 1);
}

std::vector<Damage> DamagesTo(const std::string& bytes, const std::string& userId, int flips, RandomSource& random) {
  std::vector<Damage> damages{{"removed"}};
  // Emptying or halving an empty file would change nothing, so it gets one trial; another file
  // gets 3 and its flips, 23 for 20 flips.
  if (bytes.empty()) return damages;
  damages.push_back({"emptied", ""});
  damages.push_back({"cut in half", bytes.substr(0, bytes.size() / 2)});
  for (int flip = 0; flip < flips; ++flip) {
    const std::size_t place = PlaceToFlip(bytes, userId, flip % 2 == 0, random);
    Damage& damage = damages.emplace_back(fmt::format("flipped in byte {}", place), bytes);
    (*damage.bytes)[place] ^= static_cast<char>(1 << random.Int(0, 8));
  }
  return damages;
}

bool HoldsFileSetAside(const fs::path& folder) {
  // The extension runs from the last dot, so "a.damaged2" counts, but "a.damaged.2" does not.
  return std::ranges::any_of(fs::directory_iterator(folder), [](const fs::directory_entry& entry) {
    return entry.path().extension().string().starts_with(".damaged");
  });
}

// Gives what is wrong. A back end that has lost its accounts gives the player a new id.
std::vector<std::string> StartAndCompare(const fs::path& folder, std::uint64_t seed, const DataTree& expected,
                                         bool mayGetNewId) {
  try {
    Session game(folder, seed, kSecondLaunch);
    game.AwaitLobby();
    // Read before the match below, which may change the progress.
    DataTree found = ReadProgress();
    if (mayGetNewId) found.Erase("user");
    std::vector<std::string> faults = Differences(found, {expected});
    game.ReachLobby();
    game.StartMatch();
    std::ranges::copy(game.TakeErrors(), std::back_inserter(faults));
    return faults;
  } catch (const std::exception& error) {
    // This replaces any differences gathered before the exception.
    return {error.what()};
  }
}

void PlayMatch(Session& game) {
  game.ReachLobby();
  game.StartMatch();
  game.FinishMatch();
  game.Wait(kSettleSeconds);
}

void Note(Findings& findings, std::string_view trial, const std::vector<std::string>& faults) {
  ++findings.counts["trials"];
  for (const std::string& fault : faults) findings.faults.push_back(fmt::format("{}: {}", trial, fault));
}

bool SpeaksOfTheDisk(std::string_view text) { return text.find("disk") != std::string_view::npos; }

// Counts a start that stops and names the disk and the folder.
std::vector<std::string> StartOnFullDisk(const fs::path& folder, std::uint64_t seed, Findings& findings) {
  // Outlives the Session, so that a start that throws is also unwound with the disk full.
  const FullDisk full;
  try {
    Session(folder, seed, kSecondLaunch).AwaitLobby();
  } catch (const std::exception& error) {
    const std::string_view text = error.what();
    if (!SpeaksOfTheDisk(text) || text.find(folder.string()) == std::string_view::npos) return {error.what()};
    ++findings.counts["starts on a full disk that named it"];
  }
  return {};
}

}  // namespace

void DamageEachFile(const fs::path& folder, std::uint64_t seed, const DamageOptions& options, Findings& findings) {
  const fs::path quit = folder / "quit", killed = folder / "killed", trial = folder / "trial";
  fs::remove_all(folder);
  DataTree expected;
  {
    Session game(quit, seed, kFirstLaunch);
    PlayMatch(game);
    expected = ReadProgress();
    // Copied before Quit, so these files lack whatever a quit would still write.
    CopyFolder(quit, killed);
    game.Quit();
  }
  RandomSource random(seed);
  for (const fs::path& saves : {quit, killed}) {
    // The set sorts the files, as the order of a directory is unspecified and the random places
    // depend on it.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(saves), {})) {
      const std::string name = file.filename();
      for (const Damage& damage : DamagesTo(ReadFile(file).value(), expected["user"].AsText(), options.flips, random)) {
        const std::string title = fmt::format("{}/{} {}", saves.filename().string(), name, damage.name);
        // Skipped only after the damages are drawn, so a filter does not shift the flips of the
        // remaining trials.
        if (!std::regex_search(title, std::regex(options.only))) continue;
        CopyFolder(saves, trial);
        fs::remove(trial / name);
        if (damage.bytes) ReplaceFile(trial / name, *damage.bytes, Durability::Process);
        Note(findings, title, StartAndCompare(trial, seed, expected, name.starts_with("backend")));
        findings.counts["trials that set a file aside"] += HoldsFileSetAside(trial);
      }
    }
  }
}

void FillTheDisk(const fs::path& folder, std::uint64_t seed, Findings& findings) {
  fs::remove_all(folder);
  Note(findings, "a first start on a full disk", StartOnFullDisk(folder, seed, findings));
  DataTree expected;
  {
    Session game(folder, seed, kFirstLaunch);
    game.ReachLobby();
    game.StartMatch();
    bool warned = false;
    {
      const FullDisk full;
      const auto look = [&] {
        if (FrameCount() % 30 != 0) return;
        // Once seen, a warning counts even if it goes away; one shown only between two looks, 30
        // frames apart, is missed.
        warned |= std::ranges::any_of(game.Screen().texts, SpeaksOfTheDisk, &korvel::ScreenText::text);
      };
      Object watcher;
      game.GetWorld().On(Phase::End).Add(&watcher, look);
      game.FinishMatch();
    }
    findings.counts["matches on a full disk that warned of it"] += warned;
    Note(findings, "a match on a full disk",
         warned ? std::vector<std::string>() : std::vector<std::string>{"no warning"});
    // There is room again, and the game is killed a little later.
    game.Wait(kSettleSeconds);
    expected = ReadProgress();
    Note(findings, "the rewards of that match",
         HasPendingRewards() ? std::vector<std::string>{"never counted in"} : std::vector<std::string>());
  }
  Note(findings, "a later start on a full disk", StartOnFullDisk(folder, seed, findings));
  // Compared with the progress from before the start on a full disk, so a loss caused by that
  // start shows up here.
  Note(findings, "a start with room again", StartAndCompare(folder, seed, expected, false));
}

}  // namespace soak
