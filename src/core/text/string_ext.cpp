#include "core/text/string_ext.h"

#include <algorithm>
#include <random>

#include "core/text/ascii.h"
#include "core/text/unicode.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"

namespace korvel::StringExt {
namespace {

constexpr std::string_view kTermPrefix = "TXT_";
constexpr std::string_view kTextChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kFullChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return c <= U'z' && ascii::IsLetter(static_cast<char>(c)); }
bool IsWordCharacter(char32_t c) { return unicode::IsLetter(c) || IsDigit(c) || c == U'_'; }
bool IsLabelCharacter(char32_t c) { return IsWordCharacter(c) || c == U'-'; }
bool IsLocalCharacter(char32_t c) {
  return IsWordCharacter(c) || std::u32string_view(U"!#$%&'*+-/=?^`{|}~").find(c) != std::u32string_view::npos;
}

// Whether the text is runs of allowed characters, none of them empty or too long, with single dots between.
bool IsDotted(std::u32string_view text, bool (*allowed)(char32_t), size_t longestRun = std::u32string_view::npos) {
  size_t run = 0;
  for (const char32_t c : text) {
    if (c == U'.' ? run == 0 : !allowed(c) || run == longestRun) return false;
    run = c == U'.' ? 0 : run + 1;
  }
  return run > 0;
}

bool IsDomain(std::u32string_view domain) {
  const auto dots = std::ranges::count(domain, U'.');
  if (dots == 3 && IsDotted(domain, IsDigit, 3)) return true;
  const std::u32string_view last = domain.substr(domain.rfind(U'.') + 1);
  return dots > 0 && IsDotted(domain, IsLabelCharacter) && last.size() >= 2 && IsDotted(last, IsAsciiLetter, 4);
}

// These become user ids, so they come from the system and not from the world's seeded source.
std::string RandomText(std::string_view alphabet, int length) {
  std::random_device source;
  std::uniform_int_distribution<size_t> index(0, alphabet.size() - 1);
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[index(source)];
  return text;
}

}  // namespace

// None of the game's languages runs from right to left, so there is nothing to fix.
std::string ToLocalized(std::string_view keyStr, bool /*fixForRTL*/, std::string_view overrideLanguage) {
  if (!keyStr.starts_with(kTermPrefix)) return std::string(keyStr);
  const std::string translation = engine::Localization::Translate(keyStr, overrideLanguage);
  return translation.empty() ? std::string(keyStr) : translation;
}

bool ValidateEmail(std::string_view email) {
  const std::u32string text = unicode::Decode(email);
  const size_t at = text.find(U'@');
  return at != std::u32string::npos && IsDotted(text.substr(0, at), IsLocalCharacter) && IsDomain(text.substr(at + 1));
}

std::string ToTitleCase(std::string_view input) {
  std::u32string text = unicode::Decode(input);
  const auto continuesWord = [](char32_t c) { return unicode::IsLetter(c) || IsDigit(c) || c == U'\''; };
  for (auto word = text.begin(); (word = std::find_if(word, text.end(), unicode::IsLetter)) != text.end();) {
    const auto end = std::find_if_not(word, text.end(), continuesWord);
    if (std::any_of(word, end, unicode::IsLower)) std::transform(word, end, word, unicode::ToLower);
    *word = unicode::ToUpper(*word);
    word = end;
  }
  return engine::EncodeUtf8(text);
}

std::string SplitTitleCase(std::string_view input) {
  std::string spaced;
  for (const char c : input) {
    if (ascii::IsUpper(c)) spaced += ' ';
    spaced += c;
  }
  return std::string(ascii::Trim(spaced));
}

std::string RemoveSpace(std::string_view str) {
  std::string text(str);
  std::erase(text, ' ');
  return text;
}

std::string RandomAlphabet(int length) { return RandomText(kTextChars, length); }

std::string RandomAlphabetWithNumber(int length) { return RandomText(kFullChars, length); }

}  // namespace korvel::StringExt
