#include "engine/draw/raster/sprite_source.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/data/assets.h"
#include "engine/draw/raster/surface.h"
#include "engine/draw/raster/svg_file.h"

namespace engine {
namespace {

constexpr std::string_view kRedSuffix = "@red";

constexpr std::pair<std::string_view, std::string_view> kBlueToRed[] = {
    {"#3f8cff", "#ff5468"}, {"#2459c4", "#c22a4d"}, {"#8fbcff", "#ff9fab"}, {"#173a8a", "#861a38"}};

void TurnRed(std::string& markup) {
  for (std::size_t at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
    for (const auto& [blue, red] : kBlueToRed) {
      if (strncasecmp(&markup[at], blue.data(), blue.size()) == 0) markup.replace(at, blue.size(), red);
    }
  }
}

// Every picture of a drawing shares SDL's one description of its pixel format, which SDL makes with the first such
// picture and frees with the last, under a lock of its own. Held from before any other thread rasterises, it is made
// once, here, and never freed: the threads then only count their uses of it.
void HoldDrawingsFormat() {
  [[maybe_unused]] static const SDL_PixelFormat* const held = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
}

class SvgSource : public SpriteSource {
 public:
  SvgSource(const SvgFile& file, const SvgDrawing& drawing, bool red) : file(file), drawing(drawing), red(red) {
    const Vec2 corner(drawing.box.min.x - drawing.origin.x, drawing.origin.y - drawing.box.max.y);
    bounds = {corner, corner + drawing.box.Size()};
    border = drawing.border;
  }

  Raster Rasterise(float pixelsPerUnit) const override { return RasteriseLater(pixelsPerUnit)(); }
  bool CanRasteriseLater() const override { return true; }

  std::function<Raster()> RasteriseLater(float pixelsPerUnit) const override {
    HoldDrawingsFormat();
    const Vec2 size = glm::ceil(Extent() * pixelsPerUnit);
    return [document = file.Document(drawing, static_cast<int>(size.x), static_cast<int>(size.y)), red = red,
            bounds = bounds]() mutable {
      if (red) TurnRed(document);
      SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
      const Picture picture = ToPicture(Surface(IMG_LoadSVG_RW(stream)));
      SDL_RWclose(stream);
      return MakeRaster(picture, bounds);
    };
  }

 private:
  const SvgFile& file;
  const SvgDrawing& drawing;
  bool red;
};

class PictureSource : public SpriteSource {
 public:
  explicit PictureSource(Picture pixels) : picture(std::move(pixels)) {
    const Vec2 size(picture.width, picture.height);
    bounds = {-size / 2.f, size / 2.f};
  }

  Raster Rasterise(float) const override { return MakeRaster(picture, bounds); }
  bool Scalable() const override { return false; }

 private:
  Picture picture;
};

// Keys also come from saves and from other players' profiles, so they must not lead out of the art folder.
bool IsPlainPath(std::string_view path) {
  const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
  return !path.starts_with('/') && std::ranges::all_of(path, plain);
}

const SvgFile& LoadFile(std::string_view name) {
  static std::map<std::string, SvgFile, std::less<>> files;
  if (const auto found = files.find(name); found != files.end()) return found->second;
  const std::string path = fmt::format("art/{}.svg", name);
  if (!IsPlainPath(name) || !Assets::Exists(path)) {
    throw std::runtime_error(fmt::format("unknown sprite '{}'", name));
  }
  return files.emplace(name, SvgFile::Parse(Assets::ReadBytes(path), "assets/" + path)).first->second;
}

}  // namespace

std::shared_ptr<const SpriteSource> SpriteSource::Load(std::string_view key) {
  static std::map<std::string, std::shared_ptr<const SpriteSource>, std::less<>> sources;
  if (const auto found = sources.find(key); found != sources.end()) return found->second;

  const SpriteKey parsed = SpriteKey::Parse(key);
  const SvgFile& file = LoadFile(parsed.file);
  const auto part = file.parts.find(parsed.part);
  if (!parsed.part.empty() && part == file.parts.end()) {
    throw std::runtime_error(fmt::format("sprite '{}' has no part '{}'", parsed.file, parsed.part));
  }
  auto source = std::make_shared<SvgSource>(file, parsed.part.empty() ? file.whole : part->second, parsed.red);
  source->key = key;
  return sources.emplace(key, std::move(source)).first->second;
}

std::shared_ptr<const SpriteSource> SpriteSource::FromPicture(Picture picture) {
  return std::make_shared<PictureSource>(std::move(picture));
}

SpriteKey SpriteKey::Parse(std::string_view key) {
  const bool red = key.ends_with(kRedSuffix);
  if (red) key.remove_suffix(kRedSuffix.size());
  const std::size_t mark = key.find('#');
  return {key.substr(0, mark), mark == key.npos ? std::string_view() : key.substr(mark + 1), red};
}

std::string SpriteKey::ToString() const {
  return fmt::format("{}{}{}{}", file, part.empty() ? "" : "#", part, red ? kRedSuffix : "");
}

}  // namespace engine
