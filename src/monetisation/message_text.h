#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the texts that come from outside the game, whatever the locale.
namespace korvel::MessageText {

// At every separator; empty parts are kept.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

// None unless the whole text is such a number.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  Number value{};
  const char* last = text.end();
  const std::from_chars_result result = std::from_chars(text.begin(), last, value);
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

}  // namespace korvel::MessageText
