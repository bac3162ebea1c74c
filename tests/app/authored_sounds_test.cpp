/*
 * Finds audio clips that nothing names. CollectNames gathers possible sound names from the data
 * files, and UnplayedSounds adds those of the troops and lists the clips outside that set. The
 * test expects none for the data as it stands, then alters two files to show that the search does
 * report a clip.
 */
#include <set>

#include "app/classes.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/assets.h"
#include "game/model/config/game_config.h"
#include "support/world_test.h"

namespace korvel {
namespace {

using brontel::GameConfig;
using engine::AudioClip;

// A sound is named by a troop's sound entries, or as "Database/Name" anywhere in the templates and scenes.
void CollectNames(const engine::DataTree& tree, std::set<std::string>& names) {
  // Any text counts as a possible name, whatever its key, so a clip is reported only if its full
  // name stands nowhere.
  if (tree.IsText()) names.insert(tree.AsText());
  if (tree.IsList()) {
    for (const auto& item : tree.Items()) CollectNames(item, names);
  }
  if (!tree.IsMap()) return;
  if (tree.Has("databaseName") && tree.Has("soundName")) {
    // A databaseName of "UI" and a soundName of "Click" give "UI/Click", which neither text would
    // match alone.
    names.insert(tree["databaseName"].AsText() + "/" + tree["soundName"].AsText());
  }
  for (const auto& [key, value] : tree.Members()) CollectNames(value, names);
}

std::vector<std::string> UnplayedSounds() {
  std::set<std::string> names;
  for (const auto& troop : GameConfig::Ins()->troopsConfig.troopsConfigList) {
    // The troop's name serves as the database: KNIGHT with a sound Fall gives "KNIGHT/Fall".
    for (const auto& sound : troop.soundConfig) names.insert(troop.name + "/" + sound.SoundName);
  }
  for (const char* folder : {"templates", "scenes", "GameAssets"}) {
    for (const std::string& path : engine::Assets::List(folder, ".yaml"))
      CollectNames(engine::Assets::Load(path), names);
  }
  std::vector<std::string> unplayed;
  for (const AudioClip& clip : AudioClip::All()) {
    if (!names.contains(clip.Name())) unplayed.push_back(clip.Name());
  }
  return unplayed;
}

class AuthoredSoundsTest : public support::WorldTest {
 protected:
  AuthoredSoundsTest() { RegisterAppClasses(); }
};

TEST_F(AuthoredSoundsTest, EverySoundIsPlayedBySomething) {
  EXPECT_THAT(UnplayedSounds(), testing::IsEmpty());

  NewWorld();
  std::string sounds = engine::Assets::ReadBytes("sounds/KNIGHT.yaml");
  // Adds a clip that no troop entry or data file names.
  sounds += "\n  Fall: {layers: [{length: 0.2}]}\n";
  engine::Assets::Override("sounds/KNIGHT.yaml", sounds);
  std::string popup = engine::Assets::ReadBytes("templates/popups/PurchaseSuccessful.yaml");
  // Takes away the one mention of UI/Purchase, which is why that clip turns up in the result
  // below.
  popup.replace(popup.find("UI/Purchase"), std::string_view("UI/Purchase").size(), "UI/PopupAppear");
  engine::Assets::Override("templates/popups/PurchaseSuccessful.yaml", popup);
  EXPECT_THAT(UnplayedSounds(), testing::UnorderedElementsAre("KNIGHT/Fall", "UI/Purchase"));
}

}  // namespace
}  // namespace korvel
