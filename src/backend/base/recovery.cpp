#include "backend/base/recovery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "backend/base/database.h"
#include "engine/base/files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

// The write-ahead log: a header, then frames of a header and a page each. Its numbers are big-endian; its checksums run
// over pairs of 32-bit words in the byte order that the last bit of the magic number gives, and each frame's goes on
// from the one before.
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::uint32_t kLargestPage = 65536;

struct Checksum {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  bool operator==(const Checksum&) const = default;
};

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian = true) {
  std::uint32_t word = 0;
  for (int index = 0; index < 4; ++index) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? index : 3 - index)]);
    word = (word << 8) | byte;
  }
  return word;
}

Checksum Sum(Checksum sum, std::string_view bytes, bool bigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum.first += Word(bytes, at, bigEndian) + sum.second;
    sum.second += Word(bytes, at + 4, bigEndian) + sum.first;
  }
  return sum;
}

Checksum StoredSum(std::string_view bytes, std::size_t at) { return {Word(bytes, at), Word(bytes, at + 4)}; }

// SQLite takes a log as far as its last commit that has nothing damaged before it. A process killed between writing the
// header of a commit's last frame and its page, over an earlier round, leaves the same; a copy too many costs nothing.
bool LosesCommits(std::string_view log) {
  if (log.size() <= kLogHeaderSize) return false;
  const bool bigEndian = (Word(log, 0) & 1) != 0;
  const std::uint32_t pageSize = Word(log, 8) == 1 ? kLargestPage : Word(log, 8);
  const bool headerWhole = (Word(log, 0) & ~1U) == kLogMagic && Word(log, 4) == kLogVersion && pageSize >= 512 &&
                           pageSize <= kLargestPage && (pageSize & (pageSize - 1)) == 0 &&
                           Sum({}, log.substr(0, kLogHeaderSize - 8), bigEndian) == StoredSum(log, kLogHeaderSize - 8);
  if (!headerWhole) return true;
  // Frames of an earlier round through the log carry other salts.
  const std::string_view salts = log.substr(16, 8);
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  Checksum sum = StoredSum(log, kLogHeaderSize - 8);
  bool whole = true;
  for (std::size_t at = kLogHeaderSize; at + frameSize <= log.size(); at += frameSize) {
    const std::string_view frame = log.substr(at, frameSize);
    const bool current = frame.substr(8, 8) == salts;
    if (whole) {
      sum = Sum(Sum(sum, frame.substr(0, 8), bigEndian), frame.substr(kFrameHeaderSize), bigEndian);
      whole = current && Word(frame, 0) != 0 && sum == StoredSum(frame, 16);
    }
    if (!whole && current && Word(frame, 4) != 0) return true;
  }
  return false;
}

bool HoldsData(const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); }

std::string Columns(Database& database) {
  Rows rows = database.Query(
      "SELECT group_concat(tables.name || ' ' || columns.name || ' ' || columns.type || columns.pk) "
      "FROM sqlite_schema AS tables, pragma_table_info(tables.name) AS columns WHERE tables.type = 'table'");
  rows.Next();
  return rows.Text(0);
}

std::string ColumnsOf(const std::string& schema) {
  Database model(Database::kInMemory);
  model.RunScript(schema.c_str());
  return Columns(model);
}

// Whatever a check of the file meets is the file's fault, but for trouble of its surroundings: then nothing may be set
// aside, as the file may well be whole.
bool MeansDamage(const DatabaseError& error, const fs::path& file) {
  switch (error.code) {
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
      return false;
    case SQLITE_READONLY:
      // A file's header can claim that it is of a format that may only be read.
      return access(file.c_str(), W_OK) == 0;
    default:
      return true;
  }
}

// The header names the versions of the format that a reader and a writer need. Ours are 1 or 2; with a higher writer's
// version SQLite opens the file but refuses every write to it.
bool HasOurFormat(const fs::path& file) {
  constexpr std::size_t kWriterVersion = 18, kReaderVersion = 19;
  std::ifstream stream(file, std::ios::binary);
  std::array<char, kReaderVersion + 1> header{};
  if (!stream.read(header.data(), header.size())) return true;
  return std::ranges::all_of(std::array{header[kWriterVersion], header[kReaderVersion]},
                             [](char version) { return version == 1 || version == 2; });
}

bool IsWhole(const fs::path& file, const std::vector<std::string>& schemas,
             const std::function<bool(Database&)>& isSound) {
  if (!HasOurFormat(file)) return false;
  try {
    Database database(file, Database::OnClose::LeaveLog);
    return database.Write([&] {
      if (database.Integer("SELECT integrity_check = 'ok' FROM pragma_integrity_check") != 1) return false;
      const std::string columns = Columns(database);
      if (columns.empty()) return true;
      const bool known =
          std::ranges::any_of(schemas, [&](const std::string& schema) { return columns == ColumnsOf(schema); });
      return known && (!isSound || isSound(database));
    });
  } catch (const DatabaseError& error) {
    if (!MeansDamage(error, file)) throw;
    return false;
  }
}

}  // namespace

std::optional<fs::path> SetAsideIfDamaged(const fs::path& file, const std::vector<std::string>& schemas,
                                          const std::function<bool(Database&)>& isSound) {
  const fs::path log = file.string() + "-wal";
  // SQLite would delete a log that has lost its database.
  if (!HoldsData(file)) return HoldsData(log) ? std::optional(engine::SetAside(log)) : std::nullopt;
  if (IsWhole(file, schemas, isSound)) return std::nullopt;
  const fs::path kept = engine::SetAside(file);
  if (HoldsData(log)) fs::rename(log, kept.string() + "-wal");
  return kept;
}

std::optional<fs::path> KeepDamagedLog(const fs::path& file) {
  const fs::path log = file.string() + "-wal";
  const std::optional<std::string> bytes = engine::ReadFile(log);
  if (!bytes || !LosesCommits(*bytes)) return std::nullopt;
  return engine::KeepCopy(log);
}

}  // namespace backend
