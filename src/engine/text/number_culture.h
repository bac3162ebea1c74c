#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the numbers shown to the player are written, after the device's locale.
namespace engine {

struct NumberCulture {
  // As "de-DE"; empty for the invariant culture.
  std::string name;
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  // From the units leftwards; the last size repeats, so {3, 2} gives 12,34,56,789.
  std::vector<int> groupSizes{3};

  // Puts the separator between the groups of a run of digits: "1700" becomes "1,700".
  std::string Grouped(std::string_view digits) const;
};

// The culture of a locale as the C library names it ("de_DE.UTF-8", "es_MX", "C"), with the separators that go with
// the digits 0 to 9. "C", "POSIX", an empty name and a language that nobody describes give the invariant culture.
NumberCulture CultureOf(std::string_view locale);

// The locale that numbers follow on this device: the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty.
std::string LocaleOfEnvironment();

// The invariant culture until the boot sets the device's; also when there is no world.
const NumberCulture& CurrentCulture();
void SetCurrentCulture(NumberCulture culture);

}  // namespace engine
