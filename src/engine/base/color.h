#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Channels run from 0 to 1; the default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour's name.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
