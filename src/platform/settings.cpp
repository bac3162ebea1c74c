#include "platform/settings.h"

#include "engine/base/files.h"
#include "engine/data/codec.h"
#include "engine/world.h"

namespace platform {
namespace {

void CheckAddresses(const engine::DataTree& file) {
  for (const auto& [key, value] : file.Members()) {
    if (!key.ends_with("Url")) continue;
    const std::string& address = value.AsText();
    const bool meansEmbedded = key == "backendUrl" && address.empty();
    if (!meansEmbedded && !address.starts_with("http://") && !address.starts_with("https://"))
      value.Fail(key + " must begin with http:// or https://");
  }
}

struct LoadedSettings {
  LoadedSettings() {
    const std::filesystem::path& folder = engine::World::Current().options.dataFolder;
    if (folder.empty()) return;
    settings.backendFolder = folder;
    const std::filesystem::path path = folder / "settings.yaml";
    const engine::DataTree file = engine::ParseYaml(engine::ReadFile(path).value_or(""), path.string());
    if (file.IsNull()) return;
    CheckAddresses(file);
    engine::ReadInto(file, settings);
  }

  Settings settings;
};

}  // namespace

Settings& Settings::Ins() { return engine::Local<LoadedSettings>().settings; }

}  // namespace platform
