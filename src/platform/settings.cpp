#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <sstream>

#include "engine/base/files.h"
#include "engine/data/codec.h"
#include "engine/world.h"

namespace platform {
namespace {

constexpr std::string_view kExample = "backendUrl: https://example.org";

std::string ExampleOf(std::string_view key) {
  return fmt::format("{}: {}", key, key.ends_with("Url") ? "https://example.org" : "some-text");
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> SettingNames() {
  std::vector<std::string_view> names;
  for (const auto& field : engine::detail::FieldsOf<Settings>().fields) names.push_back(field.name);
  return names;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

// How many letters must be typed, dropped or changed to turn one name into the other, whatever their case.
size_t Distance(std::string_view from, std::string_view to) {
  const std::string a = Lower(from), b = Lower(to);
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = std::exchange(row[0], i);
    for (size_t j = 1; j <= b.size(); ++j) {
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])}));
    }
  }
  return row.back();
}

std::string Unknown(std::string_view key) {
  const std::vector<std::string_view> names = SettingNames();
  const auto nearest =
      std::ranges::min_element(names, {}, [key](std::string_view name) { return Distance(key, name); });
  if (Distance(key, *nearest) <= std::max<size_t>(2, key.size() / 3))
    return fmt::format("there is no setting '{}'; did you mean '{}'?", key, *nearest);
  return fmt::format("there is no setting '{}'; the settings are {}", key, fmt::join(names, ", "));
}

void CheckLayout(const engine::DataTree& file) {
  if (!file.IsMap()) file.Fail(fmt::format("settings.yaml holds one setting a line, such as {}", kExample));
  for (const auto& [key, value] : file.Members()) {
    const std::vector<std::string_view> names = SettingNames();
    if (std::ranges::find(names, key) == names.end()) value.Fail(Unknown(key));
    if (value.IsList() || value.IsMap())
      value.Fail(fmt::format("{} takes one text, on its own line: {}", key, ExampleOf(key)));
  }
}

void CheckAddresses(const engine::DataTree& file) {
  for (const auto& [key, value] : file.Members()) {
    if (!key.ends_with("Url")) continue;
    const std::string& address = value.AsText();
    const bool meansEmbedded = key == "backendUrl" && address.empty();
    if (!meansEmbedded && !address.starts_with("http://") && !address.starts_with("https://"))
      value.Fail(key + " must begin with http:// or https://");
  }
}

std::string LineOf(const std::string& text, int number) {
  std::istringstream lines(text);
  std::string line;
  for (int i = 0; i < number && std::getline(lines, line); ++i) {
  }
  return line;
}

// The reader's own words say what it stumbled on, not what the player should write.
[[noreturn]] void Rethrow(const engine::YamlSyntaxError& error, const std::string& text, const std::string& path) {
  const std::string line = LineOf(text, error.line);
  const size_t colon = line.find(':');
  const std::string key(Trimmed(std::string_view(line).substr(0, colon)));
  // Not the value itself: it may be a key or a password.
  const std::string help =
      colon == std::string::npos || key.empty()
          ? fmt::format("each line of settings.yaml is one setting and its value, such as {}", kExample)
          : fmt::format("{} takes one text; one that holds a colon or a # goes in double quotes, as {}: \"some: text\"",
                        key, key);
  throw engine::DataError(fmt::format("{}:{}: {} (the reader stopped at: {})", path, error.line, help, error.problem));
}

struct LoadedSettings {
  LoadedSettings() {
    const std::filesystem::path& folder = engine::World::Current().options.dataFolder;
    if (folder.empty()) return;
    settings.backendFolder = folder;
    const std::filesystem::path path = folder / "settings.yaml";
    const std::string text = engine::ReadFile(path).value_or("");
    engine::DataTree file;
    try {
      file = engine::ParseYaml(text, path.string());
    } catch (const engine::YamlSyntaxError& error) {
      Rethrow(error, text, path.string());
    }
    if (file.IsNull()) return;
    CheckLayout(file);
    CheckAddresses(file);
    engine::ReadInto(file, settings);
  }

  Settings settings;
};

}  // namespace

Settings& Settings::Ins() { return engine::Local<LoadedSettings>().settings; }

}  // namespace platform
