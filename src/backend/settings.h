#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

inline constexpr std::string_view kProjectId = "brontel";
inline constexpr std::string_view kDefaultLeaderboardKey = "brontel-dev-key";

// An instant, in UTC.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;

// How far local time is ahead of UTC at an instant. Empty: UTC.
using TimeZone = std::function<std::chrono::microseconds(Timestamp)>;

struct Settings {
  // Holds backend.sqlite, the outbox folder and the optional remote_config.yaml. Made if missing.
  std::filesystem::path dataFolder;
  // The authored rivals that a new database starts with (assets/backend/rivals.yaml). Empty: none.
  std::filesystem::path rivalsFile;
  // How many of them, spread evenly over their range. Empty: all.
  std::optional<std::size_t> rivalCount;
  // Enciphers score reports; the game must hold the same one.
  std::string leaderboardKey{kDefaultLeaderboardKey};
  // What the links in mails start with.
  std::string publicUrl = "http://127.0.0.1:8890";
  // Days, weeks and months begin at midnight in this zone.
  TimeZone timeZone;
  // The wall clock, read once for each request on the thread that calls Handle. Empty: the system's.
  std::function<Timestamp()> clock;
  // Decides which of several fitting opponents a search finds. Ids, tokens and codes do not depend on it.
  std::uint64_t seed = 0;
  // How many accounts one client address may make in a minute, after as many at once. 0: any number. The back end
  // inside a game hears of no client addresses, and so has no such limit.
  int signUpsPerMinute = 0;
  // Likewise, how many calls that hash a password or send a mail one client address may make in a minute.
  int costlyCallsPerMinute = 0;
  // Past this size of the data folder, in bytes, a write that would make the database larger is refused. 0: none.
  std::uintmax_t dataCeilingBytes = 0;
  // Tracking events are then answered at once and reach the disk in groups, at most 50 ms after they came. Otherwise
  // each is on disk before its answer, as every other write always is.
  bool groupTrackingEvents = false;
  // Hashes passwords at the least cost that Argon2 allows. For tests only.
  bool cheapPasswordHashes = false;
  // Hears of each password about to be hashed or checked against its hash, on the thread that asks. For tests only.
  std::function<void()> onHashing;
  // Given by a back end that has no operator, the one inside a game. A damaged database is then set aside at the start
  // and replaced by a new one, and this hears under which name it is kept.
  std::function<void(const std::filesystem::path&)> onDatabaseReplaced;
  // Hears of faults of the back end itself, on the thread that calls Handle or, of grouped tracking events, on the
  // thread that writes them. Empty: standard error.
  std::function<void(std::string_view)> logError;
};

}  // namespace backend
