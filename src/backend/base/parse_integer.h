#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace backend {

// None unless the whole text is a decimal number that fits.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace backend
