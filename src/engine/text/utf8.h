#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads the letter at `offset` and moves past it. A malformed byte reads as the replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace engine
