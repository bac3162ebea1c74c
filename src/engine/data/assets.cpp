/*
 * Finds, reads and parses the authored files, with overrides held in memory taking precedence over
 * the disk. Overrides and parsed trees live in a Library that belongs to the current world, or to
 * the thread if there is no world. Load fills the map of parsed trees on demand, and ParseAhead
 * fills the same map by calling Load a little in each frame.
 */
#include "engine/data/assets.h"

#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <map>
#include <set>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/world.h"

namespace engine::Assets {
namespace {

struct Library {
  std::map<std::string, std::string, std::less<>> overrides;
  std::map<std::string, DataTree, std::less<>> parsed;
  // The files whose Load has not returned yet; meeting one of them again means a cycle.
  std::set<std::string> beingParsed;
};

// The server reads assets too, and has no world.
Library& CurrentLibrary() {
  // One for each thread, so threads without a world share no trees and need no lock here.
  thread_local Library withoutWorld;
  return World::Exists() ? Local<Library>() : withoutWorld;
}

std::filesystem::path FindRoot() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  // For /opt/game/bin/server this tries /opt/game/bin, /opt/game and /opt, but not the root folder
  // itself.
  for (auto folder = program.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
    if (is_directory(folder / "assets")) return folder / "assets";
  }
  throw DataError(fmt::format("There is no assets folder beside or above {}", program.string()));
}

bool IsOnDisk(std::string_view file) {
  std::error_code error;
  // An absolute path would replace Root() when joined to it, and ".." could climb out of it. The
  // error code makes a missing file answer false instead of throwing.
  return !file.starts_with('/') && file.find("..") == std::string_view::npos && is_regular_file(Root() / file, error);
}

}  // namespace

const std::filesystem::path& Root() {
  // Searched for once; if FindRoot throws, the next call tries again.
  static const std::filesystem::path root = FindRoot();
  return root;
}

bool Exists(std::string_view file) {
  const Library& library = CurrentLibrary();
  return library.overrides.contains(file) || library.parsed.contains(file) || IsOnDisk(file);
}

std::string ReadBytes(std::string_view file) {
  const auto& overrides = CurrentLibrary().overrides;
  if (const auto found = overrides.find(file); found != overrides.end()) return found->second;
  auto bytes = IsOnDisk(file) ? ReadFile(Root() / file) : std::nullopt;
  if (!bytes) throw DataError(fmt::format("assets/{}: there is no such file", file));
  return std::move(*bytes);
}

const DataTree& Load(std::string_view path) {
  Library& library = CurrentLibrary();
  const std::string file = fmt::format("{}.yaml", path);
  if (const auto found = library.parsed.find(file); found != library.parsed.end()) return found->second;
  // If parsing a file leads to a Load of the same file, the insertion fails, and this throws
  // instead of recursing without end.
  if (!library.beingParsed.insert(file).second) throw DataError(fmt::format("assets/{}:1: includes itself", file));
  try {
    DataTree tree = ParseYaml(ReadBytes(file), "assets/" + file);
    library.beingParsed.erase(file);
    // Stored only after parsing succeeds, so a broken file throws again on its next Load. Map
    // elements do not move, so the reference outlasts later loads.
    return library.parsed[file] = std::move(tree);
  } catch (...) {
    // Without this, a second attempt at a broken file would be reported as a cycle.
    library.beingParsed.erase(file);
    throw;
  }
}

void ParseAhead(std::vector<std::string> folders, std::chrono::milliseconds perFrame) {
  struct Ahead : Object {
    std::deque<std::string> paths;
    std::chrono::milliseconds perFrame{};
    // The first frames have enough to do.
    int framesToSkip = 2;

    void Parse() {
      // The counter goes 2, 1, 0, so the third call is the first to parse.
      if (framesToSkip-- > 0) return;
      const auto until = std::chrono::steady_clock::now() + perFrame;
      while (!paths.empty()) {
        try {
          Load(paths.front());
        } catch (const DataError&) {  // NOLINT(bugprone-empty-catch): the load that needs the file reports it
        }
        paths.pop_front();
        // Checked after each file, so a frame handles at least one however small `perFrame` is,
        // and a slow file can exceed the limit.
        if (std::chrono::steady_clock::now() >= until) break;
      }
      if (paths.empty()) World::Current().On(Phase::End).RemoveAllOf(this);
    }
  };
  auto& ahead = Local<Ahead>();
  ahead.perFrame = perFrame;
  // A second call in the same world adds to the paths still waiting.
  for (const std::string& folder : folders) std::ranges::move(List(folder, ".yaml"), std::back_inserter(ahead.paths));
  // Removed before it is added, so that repeated calls do not make Parse run several times in a
  // frame.
  World::Current().On(Phase::End).RemoveAllOf(&ahead);
  World::Current().On(Phase::End).Add(&ahead, &Ahead::Parse);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // The slash keeps a folder "maps" from matching files in "maps_old".
  const std::string prefix = fmt::format("{}/", folder);
  // Sorts the paths and merges a file that is both on disk and overridden.
  std::set<std::string> paths;
  const auto consider = [&](const std::string& file) {
    if (file.starts_with(prefix) && file.ends_with(extension))
      paths.insert(file.substr(0, file.size() - extension.size()));
  };
  // With an error code, a missing folder yields no entries instead of throwing, and overrides can
  // still be listed.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Root() / folder, missing)) {
    consider(entry.path().lexically_relative(Root()).string());
  }
  for (const auto& [file, bytes] : CurrentLibrary().overrides) consider(file);
  return {paths.begin(), paths.end()};
}

void Override(std::string file, std::string bytes) {
  // Dropping the parsed tree makes the next Load use the new bytes; references to the old tree end
  // here.
  CurrentLibrary().parsed.erase(file);
  CurrentLibrary().overrides[std::move(file)] = std::move(bytes);
}

}  // namespace engine::Assets
