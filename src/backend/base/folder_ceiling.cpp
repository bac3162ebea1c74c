/*
 * Adds up the sizes of a folder's files and compares the sum with a ceiling. IsReached measures
 * the database files afresh and takes the rest from OtherFiles, which walks the folder at most
 * once a second and keeps its total in between. The mutex is held around that call, because the
 * kept total and its time are shared by callers.
 */
#include "backend/base/folder_ceiling.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kDatabaseFiles = {"backend.sqlite", "backend.sqlite-wal",
                                                            "backend.sqlite-shm"};
constexpr std::chrono::seconds kMeasureOthersEvery{1};

std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // A file that is missing, as a log may be, counts as 0.
  return error ? 0 : size;
}

}  // namespace

bool FolderCeiling::IsReached() {
  if (bytes == 0) return false;
  std::uintmax_t size = 0;
  for (const std::string_view name : kDatabaseFiles) size += SizeOf(folder / name);
  const std::scoped_lock lock(mutex);
  return size + OtherFiles() >= bytes;
}

std::uintmax_t FolderCeiling::OtherFiles() {
  const Clock::time_point now = Clock::now();
  if (now - othersMeasured < kMeasureOthersEvery) return others;
  othersMeasured = now;
  others = 0;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    // IsReached has counted these already, but only directly in the folder: a backend.sqlite in a
    // subfolder belongs to the others.
    const bool isDatabase =
        entry->path().parent_path() == folder &&
        std::ranges::find(kDatabaseFiles, entry->path().filename().string()) != kDatabaseFiles.end();
    if (!isDatabase && entry->is_regular_file(error)) others += SizeOf(entry->path());
  }
  return others;
}

}  // namespace backend
