#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A reader of data that the game or the server cannot trust.
class Target {
 public:
  virtual ~Target() = default;

  // Refusing the input is fine. A crash is a finding, and so is an exception that comes out of here.
  virtual void Run(std::string_view input) = 0;

  // Well-formed inputs, most of them taken from a real game.
  std::vector<std::string> examples;
};

// Each keeps its files in `folder`.

// Requests, as "METHOD target\nbody", from a signed-in player. None may be answered with a server error.
std::unique_ptr<Target> MakeRouterTarget(const std::filesystem::path& folder);
// A user's document or profile, in the typed JSON of the wire, decoded and laid over the records of a running game.
std::unique_ptr<Target> MakeDocumentTarget(const std::filesystem::path& folder);
// A recorded match, as the opponent search answers it.
std::unique_ptr<Target> MakeMatchTarget(const std::filesystem::path& folder);
// A saved record, as "Class\nJSON".
std::unique_ptr<Target> MakeRecordTarget(const std::filesystem::path& folder);
// The bytes of the save file. Whatever they are, the store must open and take a new entry.
std::unique_ptr<Target> MakeSaveFileTarget(const std::filesystem::path& folder);

struct NamedTarget {
  std::string_view name;
  std::unique_ptr<Target> (*make)(const std::filesystem::path&);
};

inline constexpr NamedTarget kTargets[] = {{"router", MakeRouterTarget},
                                           {"document", MakeDocumentTarget},
                                           {"match", MakeMatchTarget},
                                           {"record", MakeRecordTarget},
                                           {"savefile", MakeSaveFileTarget}};

}  // namespace fuzz
