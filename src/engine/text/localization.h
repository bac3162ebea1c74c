#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

// Translations by term, read from every assets/text/*.yaml on first use:
//   TXT_SEASON: {en: "Season {[season]}", es: "Temporada {[season]}", de: "Saison {[season]}"}
namespace engine::Localization {

inline constexpr std::string_view kDefaultLanguage = "en";

// The codes that every term has.
const std::vector<std::string>& Languages();
const std::string& CurrentLanguage();
// A code that is not one of Languages() is ignored.
void SetCurrentLanguage(std::string_view code);
Event<>& OnLanguageChanged();

bool HasTerm(std::string_view term);
// Empty when there is no such term. Parameters are left as they stand. A text may have a form for a count of one:
//   TXT_TICKETS: {en: {one: "{[count]} ticket", other: "{[count]} tickets"}, ...}
// "one" is taken when `count` is "1", as English, Spanish and German count; "other" for any other count, or none.
std::string Translate(std::string_view term, std::string_view overrideLanguage = {}, std::string_view count = {});

// Replaces every "{[name]}" in the text.
std::string ApplyParameter(std::string text, std::string_view name, std::string_view value);

}  // namespace engine::Localization
