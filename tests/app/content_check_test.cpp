#include "content/check/content_check.h"

#include "app/classes.h"
#include "engine/data/assets.h"
#include "engine/text/localization.h"
#include "game/model/user_property.h"
#include "support/world_test.h"

namespace korvel {
namespace {

// With the rules of every folder.
class ContentCheckTest : public support::WorldTest {
 protected:
  ContentCheckTest() { RegisterAppClasses(); }
};

TEST_F(ContentCheckTest, TheGamesAssetsPass) { EXPECT_THAT(ContentCheck::Run(), testing::IsEmpty()); }

TEST_F(ContentCheckTest, TheRulesOfLaterFoldersRunToo) {
  std::string items = Assets::ReadBytes("GameAssets/ItemAsset.yaml");
  items.replace(items.find("name: MOLE"), std::string_view("name: MOLE").size(), "name: TNT");
  Assets::Override("GameAssets/ItemAsset.yaml", items);
  EXPECT_THAT(ContentCheck::Run(), testing::Contains(testing::HasSubstr("MOLE needs exactly one active CardFragment")));
}

// What the game writes to a stat that the profile lacks is lost, a match's pending rewards among it.
TEST_F(ContentCheckTest, EveryStatThatTheGameWritesMustBeThere) {
  using namespace brontel::UserProperty;
  const std::string schema = Assets::ReadBytes("GameAssets/UserPropertyAsset.yaml");
  for (const int id : {kPendingTrophies, kPendingDiamonds, kPendingCardFragments, kElo, kMilestoneCounter, kVip,
                       kLastRank, kMatchCounter, kIsFirstChangeName}) {
    NewWorld();
    std::string yaml = schema;
    const std::size_t entry = yaml.find(fmt::format("{{id: {},", id));
    ASSERT_NE(entry, std::string::npos) << id;
    const std::size_t line = yaml.rfind('\n', entry) + 1;
    Assets::Override("GameAssets/UserPropertyAsset.yaml", yaml.erase(line, yaml.find('\n', entry) + 1 - line));
    EXPECT_THAT(ContentCheck::Run(), testing::Contains(testing::HasSubstr(fmt::format("there is no stat {}", id))));
  }
}

// Two things that English tells apart must not share one word in another language, as the Go button of a quest and
// the ticket once did in German. A text that the other's English contains may share its word ("Privacy policy").
TEST_F(ContentCheckTest, WhatEnglishTellsApartTheOtherLanguagesDoToo) {
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
  };
  // A text by count stands for each of its forms.
  const auto formsOf = [](const DataTree& text) {
    if (!text.IsMap()) return std::vector{text.AsText()};
    std::vector<std::string> forms;
    for (const auto& [form, words] : text.Members()) forms.push_back(words.AsText());
    return forms;
  };
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> first;
  for (const std::string& path : Assets::List("text", ".yaml")) {
    for (const auto& [term, texts] : Assets::Load(path).Members()) {
      const std::string english = lower(formsOf(texts["en"]).back());
      for (const std::string& language : Localization::Languages()) {
        for (const std::string& text : formsOf(texts[language])) {
          const auto [seen, fresh] = first.try_emplace({language, text}, term, english);
          const std::string& other = seen->second.second;
          if (!fresh && other.find(english) == std::string::npos && english.find(other) == std::string::npos) {
            ADD_FAILURE() << language << " '" << text << "' is both " << seen->second.first << " and " << term;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvel
