#include "core/text/unicode.h"

#include <locale>

#include "engine/text/utf8.h"

namespace korvel::unicode {
namespace {

const std::locale& Utf8Locale() {
  static const std::locale locale("C.UTF-8");
  return locale;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
  std::u32string text;
  for (size_t offset = 0; offset < utf8.size();) text += engine::DecodeUtf8(utf8, offset);
  return text;
}

bool IsLetter(char32_t character) { return std::isalpha(static_cast<wchar_t>(character), Utf8Locale()); }

bool IsLower(char32_t character) { return std::islower(static_cast<wchar_t>(character), Utf8Locale()); }

char32_t ToUpper(char32_t character) { return std::toupper(static_cast<wchar_t>(character), Utf8Locale()); }

char32_t ToLower(char32_t character) { return std::tolower(static_cast<wchar_t>(character), Utf8Locale()); }

}  // namespace korvel::unicode
