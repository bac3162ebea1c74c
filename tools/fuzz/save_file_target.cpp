/*
 * Writes each input over the save file, opens a store on it, and throws if an entry loads with the
 * wrong text or a new entry does not come back. A SaveError is accepted, and the entry is set
 * aside.
 */
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/world.h"
#include "fuzz/target.h"
#include "platform/save/save_store.h"

namespace fuzz {
namespace {

using platform::SaveStore;

constexpr std::string_view kPassword = "password";

class SaveFileTarget : public Target {
 public:
  explicit SaveFileTarget(std::filesystem::path given) : folder(std::move(given)) {
    world.log.SetConsoleEnabled(false);
    {
      // The inner block closes the store before its file is read as the example.
      SaveStore store(folder, kPassword);
      // The identifier tells what the text must be: "300" stands for 300 times x, so Run can check
      // an entry without a copy.
      for (const std::size_t size : {0, 10, 300, 5000}) store.Save(std::to_string(size), std::string(size, 'x'));
    }
    examples.push_back(engine::ReadFile(File()).value());
  }

  void Run(std::string_view input) override {
    // Removing the whole folder also clears whatever the previous input's store left beside the
    // file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::ReplaceFile(File(), input, engine::Durability::Process);
    SaveStore store(folder, kPassword);
    for (const std::string& identifier : store.Identifiers()) {
      if (!store.Exists(identifier)) continue;
      try {
        if (store.Load(identifier) != std::string(std::stoul(identifier), 'x'))
          throw std::logic_error("An entry has changed unnoticed");
      } catch (const platform::SaveError&) {
        store.SetAside(identifier);
      }
    }
    store.Save("new", "text");
    if (store.Load("new") != "text") throw std::logic_error("A new entry does not come back");
  }

 private:
  std::filesystem::path File() const { return folder / "saves.sqlite"; }

  std::filesystem::path folder;
  engine::World world;
};

}  // namespace

std::unique_ptr<Target> MakeSaveFileTarget(const std::filesystem::path& folder) {
  return std::make_unique<SaveFileTarget>(folder);
}

}  // namespace fuzz
