/*
 * Turns text into a colour by reading hex digits into channels. A name is swapped for its hex form
 * and parsed again, so both ways share the same conversion.
 */
#include "engine/base/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"white", "#fff"}, {"black", "#000"},  {"clear", "#0000"}, {"red", "#f00"},     {"green", "#008000"},
      {"blue", "#00f"},  {"yellow", "#ff0"}, {"cyan", "#0ff"},   {"magenta", "#f0f"}, {"grey", "#808080"}};
  for (const auto& [name, hex] : kNames) {
    if (text == name) return Parse(hex);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() > 4 ? 2 : 1;
  // Alpha stays 1 when the text has only three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, so "#1g0" ends early and is
    // refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Short and long forms agree: "8" gives 8/15 and "88" gives 136/255, both about 0.533.
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
