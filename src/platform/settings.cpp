#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>

#include "engine/data/codec.h"
#include "engine/text/utf8.h"
#include "engine/world.h"
#include "platform/http/url.h"

namespace platform {
namespace {

constexpr std::string_view kExample = "backendUrl: https://example.org";
constexpr unsigned kMaxPort = 65535;
// Far above a file of every setting, with comments; a larger one is something else under the name.
constexpr size_t kMaxFileBytes = 64 << 10;

std::string_view ValueFor(std::string_view key) { return key.ends_with("Url") ? "https://example.org" : "some-text"; }

std::string ExampleOf(std::string_view key) { return fmt::format("{}: {}", key, ValueFor(key)); }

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
    if (value.IsNull())
      value.Fail(
          fmt::format("{} has no value; give it one on its line, as {}, or leave the line out", key, ExampleOf(key)));
  }
}

// Whether a quoted value's quote is closed on its line: a double quote may be escaped with a backslash, a single one
// by doubling it.
bool Closes(std::string_view value) {
  const char quote = value.front();
  for (size_t i = 1; i < value.size(); ++i) {
    if (quote == '"' && value[i] == '\\') {
      ++i;
    } else if (value[i] == quote) {
      if (quote == '\'' && i + 1 < value.size() && value[i + 1] == '\'') {
        ++i;
      } else {
        return true;
      }
    }
  }
  return false;
}

// Empty when the address can be asked for; otherwise what is wrong with it.
std::string FaultOf(std::string_view key, std::string_view address) {
  if (!address.starts_with("http://") && !address.starts_with("https://"))
    return fmt::format("{} must begin with http:// or https://", key);
  if (address.find_first_of(" \t") != std::string_view::npos)
    return fmt::format("{} holds a space; an address has none, as {}", key, ExampleOf(key));
  const std::string_view host = HostOf(address, Port::Dropped);
  if (host.empty() || host == "[]")
    return fmt::format("{} names no host after its http://, as {}", key, ExampleOf(key));
  const std::string_view withPort = HostOf(address);
  if (withPort.size() == host.size()) return "";
  const std::string_view port = withPort.substr(host.size() + 1);
  unsigned number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (error != std::errc() || end != port.data() + port.size() || number < 1 || number > kMaxPort)
    return fmt::format("{} gives the port '{}'; a port is a number from 1 to {}, as {}: http://127.0.0.1:8890", key,
                       port, kMaxPort, key);
  return "";
}

void CheckAddresses(const engine::DataTree& file) {
  for (const auto& [key, value] : file.Members()) {
    if (!key.ends_with("Url")) continue;
    const std::string& address = value.AsText();
    const bool meansEmbedded = key == "backendUrl" && address.empty();
    if (const std::string fault = FaultOf(key, address); !meansEmbedded && !fault.empty()) value.Fail(fault);
  }
}

// The reader takes a value whose quote is not closed on its line, with the line break as a space, and stumbles over
// a tab before a key with words of its own; both are told here in the file's terms.
void CheckLines(const std::string& text, const std::string& path) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.starts_with('#')) continue;
    const size_t colon = content.find(':');
    const std::string key(Trimmed(content.substr(0, colon)));
    const auto fail = [&](std::string_view problem) {
      throw engine::DataError(fmt::format("{}:{}: {}", path, number, problem));
    };
    if (line.starts_with('\t') && colon == std::string_view::npos)
      fail(
          fmt::format("the line begins with a tab; settings.yaml takes none: begin each line with a setting's name, "
                      "as {}",
                      kExample));
    if (line.starts_with('\t'))
      fail(
          fmt::format("the line of {} begins with a tab; settings.yaml takes none: begin the line with the setting's "
                      "name, as {}",
                      key, ExampleOf(key)));
    if (colon == std::string_view::npos) continue;
    const std::string_view value = Trimmed(content.substr(colon + 1));
    if (!value.starts_with('"') && !value.starts_with('\'')) continue;
    if (!Closes(value))
      fail(
          fmt::format("{} opens a quote that its line does not close; close it at the end of the value, as {}: "
                      "{}{}{}",
                      key, key, value.front(), ValueFor(key), value.front()));
  }
}

// The line of the first byte that cannot be part of a text: a control other than tab, CR and LF, or one that is not
// UTF-8. Letters of any language are text, in values and comments alike.
std::optional<int> FirstLineNotText(std::string_view text) {
  constexpr char32_t kFirstPrintable = 0x20, kDelete = 0x7F, kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
  int line = 1;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    const char32_t letter = engine::DecodeUtf8(text, offset);
    const bool control =
        (letter < kFirstPrintable && letter != '\t' && letter != '\r' && letter != '\n') || letter == kDelete;
    const bool surrogate = letter >= kFirstSurrogate && letter <= kLastSurrogate;
    // Bytes that are not UTF-8 decode to a letter that is written otherwise.
    if (control || surrogate || engine::EncodeUtf8({&letter, 1}) != text.substr(start, offset - start)) return line;
    line += letter == '\n';
  }
  return std::nullopt;
}

// Reads no more of the file than a settings file may hold. An absent file holds no settings; a folder or another
// thing under the name is refused, not read as none (a pipe would be waited on for ever).
std::string ReadText(const std::filesystem::path& path) {
  std::error_code unknown;
  const std::filesystem::file_status status = std::filesystem::status(path, unknown);
  if (std::filesystem::is_directory(status))
    throw engine::DataError(
        fmt::format("{}: settings.yaml is a folder; it must be a file that holds one setting a line, such as {}",
                    path.string(), kExample));
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw engine::DataError(
        fmt::format("{}: settings.yaml is not a file; it must be one that holds one setting a line, such as {}",
                    path.string(), kExample));
  std::ifstream file(path, std::ios::binary);
  std::string text(kMaxFileBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(file.gcount()));
  if (text.size() > kMaxFileBytes)
    throw engine::DataError(fmt::format(
        "{}: settings.yaml is over 64 KiB; it holds a few settings, one a line, such as {}", path.string(), kExample));
  if (const auto line = FirstLineNotText(text))
    throw engine::DataError(
        fmt::format("{}:{}: the line is not text; settings.yaml holds text only, one setting a line, such as {}",
                    path.string(), *line, kExample));
  return text;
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
    const std::string text = ReadText(path);
    CheckLines(text, path.string());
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
