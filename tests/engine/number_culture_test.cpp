/*
 * Checks how a locale name becomes a NumberCulture, how that culture groups digits, and which
 * environment variable supplies the locale name. The first two work on plain strings and need no
 * locale installed for the expected values, which are written out here. The last one changes
 * variables of the whole process, so it saves them first and puts them back before it compares.
 */
#include "engine/text/number_culture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

using testing::ElementsAreArray;

TEST(NumberCulture, ALocaleGivesTheSeparatorsOfItsCulture) {
  struct Case {
    const char* locale;
    const char* name;
    const char* group;
    const char* point;
    const char* grouped;
  };
  // The name drops the encoding and the modifier and takes a hyphen: de_AT.UTF-8@euro becomes
  // de-AT. Separators are strings, since some, such as U+202F, take several bytes in UTF-8. For
  // India the last three digits form one group and those before go in pairs, so 1234567 becomes
  // 12,34,567.
  for (const auto& [locale, name, group, point, grouped] : {
           Case{"de_DE.UTF-8", "de-DE", ".", ",", "1.234.567"},
           Case{"de_AT.UTF-8@euro", "de-AT", "\u00a0", ",", "1\u00a0234\u00a0567"},
           Case{"de_CH.UTF-8", "de-CH", "\u2019", ".", "1\u2019234\u2019567"},
           Case{"es_ES.UTF-8", "es-ES", ".", ",", "1.234.567"},
           Case{"es_MX.UTF-8", "es-MX", ",", ".", "1,234,567"},
           Case{"en_US.UTF-8", "en-US", ",", ".", "1,234,567"},
           Case{"fr_FR.UTF-8", "fr-FR", "\u202f", ",", "1\u202f234\u202f567"},
           Case{"en_IN", "en-IN", ",", ".", "12,34,567"},
           // Arabic is written here with the digits 0 to 9, as the game draws them.
           Case{"ar_EG.UTF-8", "ar-EG", ",", ".", "1,234,567"},
           Case{"C", "", ",", ".", "1,234,567"},
           Case{"POSIX", "", ",", ".", "1,234,567"},
           Case{"C.UTF-8", "", ",", ".", "1,234,567"},
           Case{"", "", ",", ".", "1,234,567"},
       }) {
    SCOPED_TRACE(locale);
    const NumberCulture culture = CultureOf(locale);
    EXPECT_EQ(culture.name, name);
    EXPECT_EQ(culture.groupSeparator, group);
    EXPECT_EQ(culture.decimalSeparator, point);
    EXPECT_EQ(culture.Grouped("1234567"), grouped);
  }
}

TEST(NumberCulture, GroupsFromTheUnits) {
  const NumberCulture german = CultureOf("de_DE");
  EXPECT_EQ(german.Grouped(""), "");
  // Three digits are one full group, and no separator may stand in front of it; the same holds for
  // 100000 below.
  EXPECT_EQ(german.Grouped("999"), "999");
  EXPECT_EQ(german.Grouped("1700"), "1.700");
  EXPECT_EQ(german.Grouped("100000"), "100.000");
  // Spanish print leaves four digits together (1700), but the number format of its culture, which N0 follows, groups
  // them as a German one does.
  EXPECT_EQ(CultureOf("es_ES").Grouped("1700"), "1.700");
  // Counted from the right: 789, then the pairs 56, 34 and 12.
  EXPECT_EQ(CultureOf("hi_IN").Grouped("123456789"), "12,34,56,789");
}

// The C library's order: LC_ALL over LC_NUMERIC over LANG, an empty one as if it were not set.
TEST(NumberCulture, TheEnvironmentNamesTheLocale) {
  struct Variables {
    // An optional keeps a variable that is not set apart from one that is set to an empty text.
    std::optional<std::string> all, numeric, lang;
  };
  const auto kept = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // The text is copied, because the pointer from getenv may not outlive a later setenv.
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto set = [](const char* name, const std::optional<std::string>& value) {
    // The 1 lets setenv replace a value that is already there.
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  const auto apply = [&](const Variables& variables) {
    set("LC_ALL", variables.all);
    set("LC_NUMERIC", variables.numeric);
    set("LANG", variables.lang);
  };
  // Must be read before the first apply(), which overwrites all three.
  const Variables before{kept("LC_ALL"), kept("LC_NUMERIC"), kept("LANG")};

  std::vector<std::string> found;
  for (const Variables& variables : {
           Variables{"es_ES.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8"},
           Variables{"", "de_DE.UTF-8", "en_GB.UTF-8"},
           Variables{std::nullopt, std::nullopt, "en_GB.UTF-8"},
           Variables{std::nullopt, "", ""},
       }) {
    // Sets or unsets all three variables, so nothing of the machine or of the case before shows
    // through.
    apply(variables);
    found.push_back(LocaleOfEnvironment());
  }
  // The results were only gathered in the loop, so the environment is restored before anything is
  // compared.
  apply(before);
  EXPECT_THAT(found, ElementsAreArray({"es_ES.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8", ""}));
}

}  // namespace
}  // namespace engine
