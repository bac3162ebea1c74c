/*
 * Looks up request headers and converts between field lists and their percent-encoded form text.
 * EncodeForm joins encoded pairs, and DecodeForm splits the text before it decodes, so an escaped
 * "&" or "=" stays part of its name or value.
 */
#include "backend/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace backend {
namespace {

// The parameters are unsigned because std::tolower is undefined for negative values other than
// EOF.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

bool IsUnreserved(unsigned char c) {
  // The bound keeps bytes of multi-byte characters out, whatever the locale calls a letter.
  return (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string DecodeFormText(std::string_view text) {
  std::string spaced(text);
  // Plus signs are replaced before the escapes are decoded, so "a+b%2Bc" gives "a b+c".
  std::ranges::replace(spaced, '+', ' ');
  return PercentDecode(spaced);
}

}  // namespace

std::string_view HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, SameLetter)) return value;
  }
  return {};
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie within the text and both must be consumed: "%4G" stops after one digit
    // and is kept as written.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string EncodeForm(const HttpFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return form;
}

HttpFields DecodeForm(std::string_view text) {
  HttpFields fields;
  while (!text.empty()) {
    const std::string_view pair = text.substr(0, text.find('&'));
    // The last pair has no "&" after it, so the step is capped at what is left.
    text.remove_prefix(std::min(pair.size() + 1, text.size()));
    if (pair.empty()) continue;
    // Without a "=" the whole pair is the name and the value is empty; "a=b=c" splits at the first
    // one into "a" and "b=c".
    const size_t equals = std::min(pair.find('='), pair.size());
    fields.emplace_back(DecodeFormText(pair.substr(0, equals)),
                        DecodeFormText(pair.substr(std::min(equals + 1, pair.size()))));
  }
  return fields;
}

}  // namespace backend
