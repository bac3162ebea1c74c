/*
 * Turns records into trees and JSON and back, and checks asset loading, calendar arithmetic and
 * stored preferences. A record is described once by its FIELDS line, which reading, writing and
 * copying all follow. Each test starts with Bird registered, so a tree can name it as the class of
 * an animal.
 */
#include "engine/base/files.h"
#include "engine/data/assets.h"
#include "engine/data/preferences.h"
#include "support/world_test.h"

namespace engine {
namespace {

enum class Mood : std::uint8_t { Calm, Angry };
ENUM_NAMES(Mood, Calm, Angry)

struct Animal : Object {
  int legs = 4;
  FIELDS(Animal, (), legs)
};

struct Bird : Animal {
  Mood mood = Mood::Calm;
  FIELDS(Bird, (Animal), mood)
};

struct Farm {
  std::vector<std::shared_ptr<Animal>> animals;
  OrderedMap<int, float> fields;
  std::optional<DateTime> founded;
  // Written without the underscore, which is there because template is a C++ keyword.
  std::string template_;
  FIELDS(Farm, (), animals, fields, founded, template_)
};

class DataTest : public support::WorldTest {
 protected:
  DataTest() { RegisterClass<Bird>("Bird"); }
};

TEST_F(DataTest, RecordsKeepTheirClassesAndOrderThroughJsonAndCopies) {
  // The first animal names no class and stays an Animal with its default 4 legs; 1.10 must stay
  // text, since as a number it would come back as 1.1.
  const auto farm =
      FromTree<Farm>(ParseYaml("{animals: [{}, {class: Bird, legs: 2, mood: Angry}], fields: {9: 0.1, 2: 3}, founded: "
                               "0001-02-03, template: 1.10}",
                               "farm.yaml"));
  const std::string json = ToJson(ToTree(farm));
  EXPECT_EQ(json, R"({"animals":[{"legs":4},{"legs":2,"mood":1,"class":"Bird"}],"fields":{"9":0.1,"2":3.0},)"
                  R"("founded":"0001-02-03T00:00:00Z","template":"1.10"})");

  Farm copy;
  CopyFields(FromTree<Farm>(ParseJson(json)), copy);
  EXPECT_EQ(ToJson(ToTree(copy)), json);
}

TEST_F(DataTest, StoredDataMayHaveUnknownKeysButNoBadValues) {
  EXPECT_EQ(FromTree<Bird>(ParseJson(R"({"wings":2})")).legs, 4);
  // 256 is one too many for the byte under Mood, and the 100'000 open brackets must end in an
  // error, not in an exhausted stack.
  for (const std::string& bad : {std::string(R"({"mood":256})"), std::string(R"({"legs":3.5})"),
                                 std::string(R"({"legs":1e99})"), std::string("{"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromTree<Bird>(ParseJson(bad)), DataError) << bad.substr(0, 20);
  }
}

TEST_F(DataTest, FilesParsedAheadAreTheSameAndABrokenOneIsLeftToSaySoWhenUsed) {
  Assets::Override("ahead/good.yaml", "a: 1");
  Assets::Override("ahead/deeper/broken.yaml", "a: [1");
  Assets::ParseAhead({"ahead", "nowhere"}, std::chrono::milliseconds(0));
  Step(5);
  EXPECT_EQ(Assets::Load("ahead/good")["a"].AsInt(), 1);
  EXPECT_THROW(Assets::Load("ahead/deeper/broken"), DataError);
  EXPECT_EQ(World::Current().log.ErrorCount(), 0);
}

TEST_F(DataTest, CalendarArithmetic) {
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime::Parse("2026-01-05T01:00:00.5+02:00")->ToIso(), "2026-01-04T23:00:00.500000Z");
  EXPECT_FALSE(DateTime::Parse("2026-02-30"));
  // The default is the earliest date there is, so going back a day stays there.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime(2026, 1, 5).DayOfWeek(), 1);
}

TEST_F(DataTest, PreferencesSurviveARestartAndDamageIsSetAside) {
  const support::TemporaryFolder folder;
  NewWorld({.dataFolder = folder.Path()});
  Preferences::SetFloat("music", 1);
  NewWorld({.dataFolder = folder.Path()});
  EXPECT_EQ(Preferences::GetFloat("music"), 1);

  ReplaceFile(folder.Path() / "preferences.json", "{\"mus", Durability::Process);
  // The new world falls back to defaults and keeps the cut-off text under another name.
  NewWorld({.dataFolder = folder.Path()});
  EXPECT_EQ(Preferences::GetFloat("music", 0.5f), 0.5f);
  EXPECT_EQ(ReadFile(folder.Path() / "preferences.json.damaged-1"), "{\"mus");
}

}  // namespace
}  // namespace engine
