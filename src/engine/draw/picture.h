#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct alignas(4) Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(Color color);

// Pixels in memory, row by row from the top.
struct Picture {
  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  // None when the bytes are not a PNG or JPEG picture of a sane size. Safe for downloaded bytes.
  static std::optional<Picture> Decode(std::string_view bytes);
  // Throws when the file cannot be read or is no picture.
  static Picture Load(const std::filesystem::path& file);

  std::string EncodePng() const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Picture&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine
