/*
 * Converts between encoded pictures and pixels in memory, using SDL_image. Load reads a file and
 * passes its bytes to Decode; SavePng writes what EncodePng has gathered in memory. Decode answers
 * undecodable input with an empty optional, while the other three throw.
 */
#include "engine/draw/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/geometry.h"
#include "engine/draw/raster/surface.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;

// A stream that appends what is written to it to `bytes`.
SDL_RWops AppendingStream(std::string& bytes) {
  // Only `write` and its target are set, so the stream serves for output alone, and `bytes` has to
  // outlive it.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes; a smaller number would count as a
    // failure.
    return count;
  };
  return stream;
}

}  // namespace

Pixel ToPixel(Color color) {
  // Clamping keeps the result within a byte, and rounding takes 0.5 to 128.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // Both checks put the stream back where it was, so the loader starts at the first byte. Other
  // formats end as a null surface.
  const Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                        : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                            : nullptr);
  SDL_RWclose(stream);
  // A side of exactly 4096 is still accepted.
  if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return std::nullopt;
  return ToPicture(surface);
}

Picture Picture::Load(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::optional<Picture> picture = Decode(*bytes);
  if (!picture) throw std::runtime_error(fmt::format("{} is not a picture", file.string()));
  return std::move(*picture);
}

std::string Picture::EncodePng() const {
  std::string bytes;
  SDL_RWops stream = AppendingStream(bytes);
  // The 0 tells SDL_image not to close the stream, which lives on the stack and has no close
  // function.
  if (pixels.empty() || IMG_SavePNG_RW(ViewAsSurface(*this).get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("cannot encode a picture of {} x {}", width, height));
  }
  return bytes;
}

void Picture::SavePng(const std::filesystem::path& file) const {
  const std::string bytes = EncodePng();
  std::ofstream out(file, std::ios::binary);
  // Flushed within the test, so that an error which only shows when the buffer is written out is
  // reported too.
  if (!(out << bytes << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace engine
