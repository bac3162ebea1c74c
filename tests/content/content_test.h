/*
 * Provides the fixture shared by the content tests: it registers the content classes and points
 * the player hooks at a `Player` record, which tests fill to steer stats and unlocked items.
 */
#pragma once

#include <map>
#include <set>

#include "content/classes.h"
#include "content/player_hooks.h"
#include "engine/data/assets.h"
#include "support/world_test.h"

namespace korvel {

// The game's own catalogues, unless a test authors others, and a pretended player.
class ContentTest : public support::WorldTest {
 protected:
  struct Player {
    std::map<int, StatValue> stats;
    std::set<int> unlockedItems;
  };

  ContentTest() {
    RegisterContentClasses();
    // Reading a stat that was not set adds it to the map with a default value.
    PlayerHooks::stat = [](int statId) { return Local<Player>().stats[statId]; };
    PlayerHooks::holdsUnlocked = [](int itemId) { return Local<Player>().unlockedItems.contains(itemId); };
  }

  static void Author(const std::string& asset, std::string yaml) {
    Assets::Override("GameAssets/" + asset + ".yaml", std::move(yaml));
  }

  template <class T>
  static T Parse(std::string_view yaml) {
    // The name `test.yaml` appears in the error messages that tests compare.
    return FromTree<T>(ParseYaml(yaml, "test.yaml"));
  }

  template <class T>
  static std::vector<int> Ids(const SharedList<T>& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
  }
};

}  // namespace korvel
