#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text/composite_format.h"

namespace korvel::StringExt {

// The translation of a "TXT_" term. Any other text, and a term without a translation, comes back as it is.
std::string ToLocalized(std::string_view keyStr, bool fixForRTL = true, std::string_view overrideLanguage = "");

// Format("{0} of {1:N0}", 1.5f, 2000) is "1.5 of 2,000".
template <class... Values>
std::string Format(std::string_view str, const Values&... objects) {
  return CompositeFormat(str, std::array<FormatValue, sizeof...(Values)>{FormatValue(objects)...});
}

// The domain's last label has two to four letters, or the domain is a dotted quad.
bool ValidateEmail(std::string_view email);

// "hello WORLD" becomes "Hello WORLD": a word wholly in capitals stays.
std::string ToTitleCase(std::string_view input);
// "HelloWorld" becomes "Hello World".
std::string SplitTitleCase(std::string_view input);
std::string RemoveSpace(std::string_view str);

// Identifiers of capitals, or of capitals and digits. They do not follow the world's seed.
std::string RandomAlphabet(int length);
std::string RandomAlphabetWithNumber(int length);

}  // namespace korvel::StringExt
