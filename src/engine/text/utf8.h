#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads the letter at `offset` and moves past it. A malformed byte reads as the replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
std::string EncodeUtf8(std::u32string_view letters);

// Limits on the length of a text count UTF-16 units.
inline int Utf16Units(char32_t letter) { return letter > 0xFFFF ? 2 : 1; }
int Utf16Length(std::string_view text);

}  // namespace engine
