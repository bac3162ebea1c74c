#include "core/text/unicode.h"

#include <locale>

namespace korvel::unicode {
namespace {

using Converter = std::codecvt<wchar_t, char, std::mbstate_t>;

const std::locale& Utf8Locale() {
  static const std::locale locale("C.UTF-8");
  return locale;
}

}  // namespace

std::optional<std::wstring> Decode(std::string_view utf8) {
  std::wstring text(utf8.size(), L'\0');
  std::mbstate_t state{};
  const char* read = nullptr;
  wchar_t* written = nullptr;
  const auto outcome =
      std::use_facet<Converter>(Utf8Locale())
          .in(state, utf8.data(), utf8.data() + utf8.size(), read, text.data(), text.data() + text.size(), written);
  if (outcome != Converter::ok || std::mbsinit(&state) == 0) return std::nullopt;
  text.resize(written - text.data());
  return text;
}

std::string Encode(std::wstring_view text) {
  const Converter& converter = std::use_facet<Converter>(Utf8Locale());
  std::string utf8(text.size() * converter.max_length(), '\0');
  std::mbstate_t state{};
  const wchar_t* read = nullptr;
  char* written = nullptr;
  converter.out(state, text.data(), text.data() + text.size(), read, utf8.data(), utf8.data() + utf8.size(), written);
  utf8.resize(written - utf8.data());
  return utf8;
}

bool IsLetter(wchar_t character) { return std::isalpha(character, Utf8Locale()); }

bool IsLower(wchar_t character) { return std::islower(character, Utf8Locale()); }

wchar_t ToUpper(wchar_t character) { return std::toupper(character, Utf8Locale()); }

wchar_t ToLower(wchar_t character) { return std::tolower(character, Utf8Locale()); }

}  // namespace korvel::unicode
