#pragma once

#include <optional>
#include <string>
#include <string_view>

// Letters of every script, whatever locale the player has set.
namespace korvel::unicode {

// None when the bytes are not UTF-8.
std::optional<std::wstring> Decode(std::string_view utf8);
std::string Encode(std::wstring_view text);

bool IsLetter(wchar_t character);
bool IsLower(wchar_t character);
wchar_t ToUpper(wchar_t character);
wchar_t ToLower(wchar_t character);

}  // namespace korvel::unicode
