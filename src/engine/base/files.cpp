/*
 * Reads files whole and replaces them by way of a draft beside the target, which is renamed over
 * it once fully written. Damaged files are moved or copied to the first free numbered name, and
 * the copy is itself written through ReplaceFile.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // Throwing from the constructor means the destructor does not run, so no invalid descriptor is
    // closed.
    if (descriptor < 0) Fail();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One call may write only part of the bytes, so the rest is tried again; an interrupted call
      // is simply repeated.
      const ssize_t written = write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(written);
    }
  }

  void Sync() const {
    if (fsync(descriptor) != 0) Fail();
  }

 private:
  [[noreturn]] void Fail() const {
    // Saved first, because building the message may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), "Cannot write " + path.string());
  }

  std::filesystem::path path;
  int descriptor;
};

std::filesystem::path FreeNameBeside(const std::filesystem::path& path) {
  for (int number = 1;; ++number) {
    std::filesystem::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (!exists(aside)) return aside;
  }
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
  const std::filesystem::path draft = path.string() + ".new";
  try {
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // Before the rename, or a power cut could leave the final name on contents that never reached
    // the disk.
    if (durability == Durability::Disk) file.Sync();
    std::filesystem::rename(draft, path);
  } catch (const std::system_error&) {
    std::error_code ignored;
    // Uses its own error code, so that a failed removal does not hide the error being rethrown.
    std::filesystem::remove(draft, ignored);
    throw;
  }
  // The rename is an entry in the directory, so the directory must be synced too. A bare file name
  // has no parent path until it is made absolute.
  if (durability == Durability::Disk) OpenFile(absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
  std::filesystem::path aside = FreeNameBeside(path);
  // Argument lookup finds the std::filesystem version, which throws on failure.
  rename(path, aside);
  return aside;
}

std::filesystem::path KeepCopy(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::system_error(errno, std::generic_category(), "Cannot read " + path.string());
  std::filesystem::path copy = FreeNameBeside(path);
  ReplaceFile(copy, *bytes, Durability::Disk);
  return copy;
}

}  // namespace engine
