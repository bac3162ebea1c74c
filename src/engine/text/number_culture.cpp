/*
 * Works out how a locale punctuates its numbers, and groups digits that way. A POSIX locale name,
 * such as LocaleOfEnvironment returns, is split by PartsOf and described from ICU's data; a name
 * that cannot be described gives the default NumberCulture. The culture in use belongs to the
 * current world.
 */
#include "engine/text/number_culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/world.h"

namespace engine {
namespace {

struct Posix {
  std::string language, territory;
};

// "de_DE.UTF-8@euro" names the language, the territory, the character set and a variant.
Posix PartsOf(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t underscore = locale.find('_');
  return {std::string(locale.substr(0, underscore)),
          underscore == std::string_view::npos ? "" : std::string(locale.substr(underscore + 1))};
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

// The game draws the digits 0 to 9 in every language, so it takes the separators that belong with them.
NumberCulture CultureDescribedFor(const Posix& parts) {
  icu::Locale locale(parts.language.c_str(), parts.territory.c_str());
  if (locale.isBogus() || locale.getISO3Language()[0] == '\0') return {};
  UErrorCode status = U_ZERO_ERROR;
  // Must come before the symbols and the format are made, since both take their digits from this
  // keyword.
  locale.setKeywordValue("numbers", "latn", status);
  const icu::DecimalFormatSymbols symbols(locale, status);
  const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
  const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
  // ICU calls do nothing once the status holds an error, so one test at the end covers them all.
  if (U_FAILURE(status) || !decimal) return {};

  NumberCulture culture{.name = parts.territory.empty() ? parts.language : parts.language + "-" + parts.territory,
                        .groupSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
                        .decimalSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
                        .groupSizes = {decimal->getGroupingSize()}};
  // Indian grouping gives {3, 2}. A secondary size equal to the first is left out, because the
  // last size repeats anyway.
  if (const int secondary = decimal->getSecondaryGroupingSize(); secondary > 0 && secondary != culture.groupSizes[0])
    culture.groupSizes.push_back(secondary);
  // Grouped would never move on with a size of 0.
  if (culture.groupSizes[0] <= 0) culture.groupSizes = {3};
  return culture;
}

struct Current {
  NumberCulture culture;
};
const WorldLocal<Current> current;

}  // namespace

std::string NumberCulture::Grouped(std::string_view digits) const {
  std::string text(digits);
  size_t end = text.size();
  // Works from the right, so that inserting never shifts what is still to be cut. With {3, 2},
  // "123456789" is cut at 6, 4 and 2; the two digits left fit the size, so no separator lands in
  // front. The input must be digits only, as a sign would be counted as one, and groupSizes must
  // not be empty.
  for (size_t group = 0;; group = std::min(group + 1, groupSizes.size() - 1)) {
    const auto size = static_cast<size_t>(groupSizes[group]);
    if (end <= size) return text;
    end -= size;
    text.insert(end, groupSeparator);
  }
}

NumberCulture CultureOf(std::string_view locale) {
  const Posix parts = PartsOf(locale);
  // "C.UTF-8" ends here too, as its character set is already cut off.
  if (parts.language.empty() || parts.language == "C" || parts.language == "POSIX") return {};
  return CultureDescribedFor(parts);
}

std::string LocaleOfEnvironment() {
  // In the POSIX order of precedence.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

const NumberCulture& CurrentCulture() {
  // Static, so that the returned reference stays valid when there is no world to hold a culture.
  static const NumberCulture kInvariant;
  return World::Exists() ? current->culture : kInvariant;
}

void SetCurrentCulture(NumberCulture culture) { current->culture = std::move(culture); }

}  // namespace engine
