#include "content/check/content_check.h"

#include "app/classes.h"
#include "engine/data/assets.h"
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

}  // namespace
}  // namespace korvel
