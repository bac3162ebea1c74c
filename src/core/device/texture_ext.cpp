/*
 * Moves pictures between the screen, PNG files and the network. The file functions first turn a
 * name into a full path under the save folder or the asset root, and both writers share one
 * routine that makes the folders and saves.
 */
#include "core/device/texture_ext.h"

#include <stdexcept>

#include "engine/data/assets.h"
#include "engine/draw/snapshot.h"
#include "platform/http/transport.h"

namespace korvel::TextureExt {
namespace {

std::filesystem::path SavedFile(std::string_view filename) {
  std::filesystem::path path = World::Current().options.dataFolder;
  if (path.empty()) throw std::runtime_error("There is no save folder");
  // Here += adds no separator, while / would take a name beginning with "/" as absolute and drop
  // the folder: "/data" and "/a.png" give "/data/a.png".
  return path += filename;
}

void Write(const Picture& texture, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  texture.SavePng(file);
}

}  // namespace

Picture ToTexture(int width) { return TakeSnapshot(width); }

void WriteToFile(const Picture& texture, std::string_view filename) { Write(texture, SavedFile(filename)); }

void SaveToAsset(const Picture& texture, std::string_view filename) {
  Write(texture, std::filesystem::path(Assets::Root()) += filename);
}

Picture CreateFromFile(std::string_view filename) { return Picture::Load(SavedFile(filename)); }

Task<std::optional<Picture>> CreateFromURL(std::string url) {
  const platform::HttpResult result = co_await platform::Transport::Ins().Send({.url = std::move(url)});
  co_return result.Succeeded() ? Picture::Decode(result.body) : std::nullopt;
}

}  // namespace korvel::TextureExt
