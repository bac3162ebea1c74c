/*
 * Answers GET requests from files in the data folder. The remote config is turned from YAML into a
 * flat JSON object of texts, the game list is parsed and sent on as JSON, and a picture goes out
 * as its raw bytes. An absent config or list counts as empty, whereas an absent picture is
 * refused.
 */
#include "backend/hosted_files.h"

#include <algorithm>
#include <cctype>

#include "backend/base/call.h"
#include "backend/base/json.h"
#include "engine/base/files.h"
#include "engine/data/data_tree.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using engine::ReadFile;

// The part before the extension may hold no dot or slash, so "../a.png" fails and cannot lead out
// of the promotions folder.
bool IsPictureName(std::string_view name) {
  constexpr std::string_view kExtension = ".png";
  if (!name.ends_with(kExtension)) return false;
  name.remove_suffix(kExtension.size());
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

HttpResponse ServeRemoteConfig(const fs::path& dataFolder, const Call& call) {
  call.RequireMethod("GET");
  Json entries = Json::object();
  const fs::path path = dataFolder / "remote_config.yaml";
  const engine::DataTree file = engine::ParseYaml(ReadFile(path).value_or("{}"), path.string());
  for (const auto& [key, value] : file.Members()) entries[key] = value.AsText();
  return JsonResponse({{"entries", entries}});
}

HttpResponse ServePromotions(const fs::path& dataFolder, const Call& call) {
  constexpr std::string_view kPictures = "pictures/";
  call.RequireMethod("GET");
  const fs::path folder = dataFolder / "promotions";
  if (call.path == "game-selections") {
    return JsonResponse({{"result", 0}, {"data", Json::parse(ReadFile(folder / "games.json").value_or("[]"))}});
  }
  const std::string name = call.path.starts_with(kPictures) ? call.path.substr(kPictures.size()) : "";
  // A name that fails the test is not looked up on disk, and ends in the same refusal as a missing
  // picture.
  std::optional<std::string> picture = IsPictureName(name) ? ReadFile(folder / name) : std::nullopt;
  if (!picture) call.RefusePath();
  return {.contentType = "image/png", .body = *std::move(picture)};
}

}  // namespace backend
