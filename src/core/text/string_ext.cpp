#include "core/text/string_ext.h"

#include <algorithm>
#include <random>
#include <vector>

#include "core/text/ascii.h"
#include "core/text/unicode.h"

namespace korvel::StringExt {
namespace {

constexpr std::string_view kTextChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kFullChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsAsciiLetter(wchar_t c) { return c <= L'z' && ascii::IsLetter(static_cast<char>(c)); }
bool IsWordCharacter(wchar_t c) { return unicode::IsLetter(c) || IsDigit(c) || c == L'_'; }
bool IsLabelCharacter(wchar_t c) { return IsWordCharacter(c) || c == L'-'; }
bool IsLocalCharacter(wchar_t c) {
  return IsWordCharacter(c) || std::wstring_view(L"!#$%&'*+-/=?^`{|}~").find(c) != std::wstring_view::npos;
}

// Whether the text is runs of allowed characters, none of them empty or too long, with single dots between.
bool IsDotted(std::wstring_view text, bool (*allowed)(wchar_t), size_t longestRun = std::wstring_view::npos) {
  size_t run = 0;
  for (const wchar_t c : text) {
    if (c == L'.' ? run == 0 : !allowed(c) || run == longestRun) return false;
    run = c == L'.' ? 0 : run + 1;
  }
  return run > 0;
}

bool IsDomain(std::wstring_view domain) {
  const auto dots = std::ranges::count(domain, L'.');
  if (dots == 3 && IsDotted(domain, IsDigit, 3)) return true;
  const std::wstring_view last = domain.substr(domain.rfind(L'.') + 1);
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

bool ValidateEmail(std::string_view email) {
  const std::wstring text = unicode::Decode(email).value_or(L"");
  const size_t at = text.find(L'@');
  return at != std::wstring::npos && IsDotted(text.substr(0, at), IsLocalCharacter) && IsDomain(text.substr(at + 1));
}

std::string ToTitleCase(std::string_view input) {
  std::optional<std::wstring> text = unicode::Decode(input);
  if (!text) return std::string(input);
  const auto continuesWord = [](wchar_t c) { return unicode::IsLetter(c) || IsDigit(c) || c == L'\''; };
  for (auto word = text->begin(); (word = std::find_if(word, text->end(), unicode::IsLetter)) != text->end();) {
    const auto end = std::find_if_not(word, text->end(), continuesWord);
    if (std::any_of(word, end, unicode::IsLower)) std::transform(word, end, word, unicode::ToLower);
    *word = unicode::ToUpper(*word);
    word = end;
  }
  return unicode::Encode(*text);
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
