#pragma once

#include <string>
#include <string_view>

// Letters of every script, whatever locale the player has set.
namespace korvel::unicode {

// A malformed byte becomes the replacement character, which is no letter.
std::u32string Decode(std::string_view utf8);

bool IsLetter(char32_t character);
bool IsLower(char32_t character);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

}  // namespace korvel::unicode
