/*
 * Looks up the game's texts by term and language. Terms reads and checks the text files on first
 * use, and Translate picks from it the text for the language held in Settings, or for one that the
 * caller names. Changing the language saves it as a preference and then tells the listeners.
 */
#include "engine/text/localization.h"

#include <unordered_map>

#include "engine/data/assets.h"
#include "engine/data/preferences.h"
#include "engine/world_local.h"

namespace engine::Localization {
namespace {

constexpr std::string_view kPreference = "Language";

bool IsKnown(std::string_view code) { return std::ranges::count(Languages(), code) > 0; }

// A saved code that is not in Languages(), or an empty one, gives way to the default.
std::string RememberedLanguage() {
  std::string code = Preferences::GetText(kPreference);
  return IsKnown(code) ? code : std::string(kDefaultLanguage);
}

struct Settings {
  std::string language = RememberedLanguage();
  Event<> onLanguageChanged;
};

constexpr std::string_view kOne = "one", kOther = "other";

void CheckCounted(const DataTree& forms) {
  for (const auto& [form, text] : forms.Members()) {
    if (form != kOne && form != kOther) text.Fail(fmt::format("'{}' is no count's form; they are one and other", form));
  }
  // Translate falls back on this form for any count but "1", and for "1" too when there is no
  // 'one'.
  if (forms[kOther].IsNull()) forms.Fail("a text by count needs its 'other' form");
}

// A faulty term is logged and the rest still load: one typo must not blank the whole game.
struct Terms {
  Terms() {
    for (const std::string& path : Assets::List("text", ".yaml")) {
      Guarded("Texts", [&] {
        for (const DataTree::Member& term : Assets::Load(path).Members()) Guarded("Texts", [&] { Add(term); });
      });
    }
  }

  void Add(const DataTree::Member& term) {
    const auto& [name, texts] = term;
    if (byName.contains(name)) texts.Fail(fmt::format("{} is already at {}", name, byName[name]->Place()));
    for (const auto& [language, text] : texts.Members()) {
      if (!IsKnown(language)) text.Fail(fmt::format("unknown language '{}'", language));
    }
    for (const std::string& language : Languages()) {
      if (texts[language].IsNull()) texts.Fail(fmt::format("{} has no '{}' text", name, language));
      if (texts[language].IsMap()) CheckCounted(texts[language]);
    }
    // Stored last, so a term that fails a check above stays out, and a duplicate leaves the first
    // one in place. The pointer leads into the loaded file's tree, which must outlive this map.
    byName[name] = &texts;
  }

  std::unordered_map<std::string, const DataTree*> byName;
};

}  // namespace

const std::vector<std::string>& Languages() {
  // A code added here needs a text in every term, as Add refuses the terms that lack one.
  static const std::vector<std::string> kLanguages{"en", "es", "de"};
  return kLanguages;
}

const std::string& CurrentLanguage() { return Local<Settings>().language; }

void SetCurrentLanguage(std::string_view code) {
  Settings& settings = Local<Settings>();
  if (code == settings.language || !IsKnown(code)) return;
  // Set and saved before the event, so that a handler that calls Translate already gets the new
  // language.
  settings.language = code;
  Preferences::SetText(kPreference, code);
  settings.onLanguageChanged.RaiseGuarded("A language handler");
}

Event<>& OnLanguageChanged() { return Local<Settings>().onLanguageChanged; }

bool HasTerm(std::string_view term) { return Local<Terms>().byName.contains(std::string(term)); }

std::string Translate(std::string_view term, std::string_view overrideLanguage, std::string_view count) {
  const auto& terms = Local<Terms>().byName;
  const auto found = terms.find(std::string(term));
  if (found == terms.end()) return {};
  const DataTree* text = found->second->Find(overrideLanguage.empty() ? CurrentLanguage() : overrideLanguage);
  // With both forms present, "1" gives 'one', while "2", "1.0" or no count gives 'other'.
  if (text && text->IsMap()) text = count == "1" && text->Has(kOne) ? text->Find(kOne) : text->Find(kOther);
  return text ? text->AsText() : std::string();
}

std::string ApplyParameter(std::string text, std::string_view name, std::string_view value) {
  const std::string mark = fmt::format("{{[{}]}}", name);
  // The search goes on behind the inserted value. A value that contains the mark itself would
  // otherwise be replaced again without end.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace engine::Localization
